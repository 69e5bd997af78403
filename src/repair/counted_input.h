// The repair's input: bytes one at a time with the offset of each, and a view of the bytes
// buffered ahead, through which the common events are read without a call a byte.
#pragma once

#include <cstdint>
#include <vector>

#include "scan/byte_input.h"

namespace seqlist::repair {

class counted_input {
 public:
  explicit counted_input(byte_source& source) : source_(source), buffer_(capacity) {}
  counted_input(const counted_input&) = delete;
  counted_input& operator=(const counted_input&) = delete;

  // The next byte, or -1 at the end of the file (or where the source failed).
  int get() {
    if (pos_ == end_ && !refill()) return -1;
    return buffer_[pos_++];
  }
  // Reads up to `n` bytes into `dst`; returns how many arrived.
  std::int64_t read(std::uint8_t* dst, std::int64_t n) { return pass(n, dst); }
  // Skips up to `n` bytes; returns how many there were.
  std::int64_t skip(std::int64_t n) { return pass(n, nullptr); }
  // The offset of the next byte.
  std::int64_t offset() const { return buffered_at_ + static_cast<std::int64_t>(pos_); }

  // The bytes buffered from the read position on, at most up to offset `limit`; `take` moves
  // the read position over `n` of them.
  const std::uint8_t* view(std::int64_t limit, std::size_t& n) const {
    std::int64_t ahead = limit - offset();
    n = end_ - pos_;
    if (ahead < static_cast<std::int64_t>(n)) n = ahead > 0 ? static_cast<std::size_t>(ahead) : 0;
    return buffer_.data() + pos_;
  }
  void take(std::size_t n) { pos_ += n; }

 private:
  bool refill();
  // Passes over up to `n` bytes, copying them to `dst` unless it is null; returns how many.
  std::int64_t pass(std::int64_t n, std::uint8_t* dst);

  static constexpr std::size_t capacity = 1 << 16;
  byte_source& source_;
  std::vector<std::uint8_t> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  std::int64_t buffered_at_ = 0;  // the offset of the buffer's first byte
  bool done_ = false;
};

// A 32-bit number of four bytes, high byte first or low byte first.
inline std::uint32_t big_endian32(const std::uint8_t* b) {
  return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
}
inline std::uint32_t little_endian32(const std::uint8_t* b) {
  return std::uint32_t{b[3]} << 24 | std::uint32_t{b[2]} << 16 | std::uint32_t{b[1]} << 8 | b[0];
}

}  // namespace seqlist::repair
