// The repair's input: bytes one at a time with the offset of each, over the listing's buffered
// byte input.
#pragma once

#include <cstdint>

#include "scan/byte_input.h"

namespace seqlist::repair {

class counted_input {
 public:
  explicit counted_input(byte_source& source) : in_(source) {}

  // The next byte, or -1 at the end of the file.
  int get() {
    int byte = in_.get();
    if (byte >= 0) ++offset_;
    return byte;
  }
  // Reads up to `n` bytes into `dst`; returns how many arrived.
  std::int64_t read(std::uint8_t* dst, std::int64_t n) {
    std::int64_t got = 0;
    for (int byte; got < n && (byte = get()) >= 0; ++got)
      dst[got] = static_cast<std::uint8_t>(byte);
    return got;
  }
  // Skips up to `n` bytes; returns how many there were.
  std::int64_t skip(std::int64_t n) {
    std::int64_t got = 0;
    while (got < n && get() >= 0) ++got;
    return got;
  }
  // The offset of the next byte.
  std::int64_t offset() const { return offset_; }

 private:
  byte_input in_;
  std::int64_t offset_ = 0;
};

// A 32-bit number of four bytes, high byte first or low byte first.
inline std::uint32_t big_endian32(const std::uint8_t* b) {
  return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
}
inline std::uint32_t little_endian32(const std::uint8_t* b) {
  return std::uint32_t{b[3]} << 24 | std::uint32_t{b[2]} << 16 | std::uint32_t{b[1]} << 8 | b[0];
}

}  // namespace seqlist::repair
