// Where the rebuilt file goes: a buffered writer over a store that can also overwrite bytes
// already written, so that a length can be filled in once the data it counts are known.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace seqlist::writer {

class midi_store {
 public:
  virtual ~midi_store() = default;
  // Each returns false when the bytes could not be written.
  virtual bool append(const std::uint8_t* data, std::size_t n) = 0;
  virtual bool overwrite(std::int64_t offset, const std::uint8_t* data, std::size_t n) = 0;
};

// A regular file, written from its start; overwrites seek back and forth.
class file_store final : public midi_store {
 public:
  explicit file_store(std::FILE* file) : file_(file) {}
  bool append(const std::uint8_t* data, std::size_t n) override;
  bool overwrite(std::int64_t offset, const std::uint8_t* data, std::size_t n) override;

 private:
  std::FILE* file_;
};

// Memory, for standard output (which may be a pipe) and for tests.
class memory_store final : public midi_store {
 public:
  bool append(const std::uint8_t* data, std::size_t n) override;
  bool overwrite(std::int64_t offset, const std::uint8_t* data, std::size_t n) override;
  std::vector<std::uint8_t> bytes;
};

// Raised when the store refuses bytes.
struct store_failure {};

class midi_writer {
 public:
  explicit midi_writer(midi_store& store) : store_(store) {}
  midi_writer(const midi_writer&) = delete;
  midi_writer& operator=(const midi_writer&) = delete;

  void put(std::uint8_t byte) {
    if (used_ == capacity) flush();
    buffer_[used_++] = byte;
  }
  void put(const std::uint8_t* data, std::size_t n) {
    if (n == 0) return;  // an empty event's data may have no address at all
    if (capacity - used_ < n) flush();
    if (n > capacity) return write_past_buffer(data, n);
    std::memcpy(buffer_ + used_, data, n);
    used_ += n;
  }
  // Where the next byte goes in the buffer, which ends at buffer_end(): a caller may write
  // bytes there in place, as far as the buffer goes, and hand the end of what it wrote to
  // wrote_to().
  std::uint8_t* next_byte() { return buffer_ + used_; }
  const std::uint8_t* buffer_end() const { return buffer_ + capacity; }
  // Takes the bytes written in place from next_byte() on, up to `end`.
  void wrote_to(const std::uint8_t* end) { used_ = static_cast<std::size_t>(end - buffer_); }
  // Bytes written so far.
  std::int64_t position() const { return flushed_ + static_cast<std::int64_t>(used_); }
  // Overwrites `n` bytes written before, from `offset` on.
  void patch(std::int64_t offset, const std::uint8_t* data, std::size_t n);
  // Hands everything to the store.
  void flush();
  // Hands `n` bytes at `data`, more than the buffer holds, straight to the store.
  void write_past_buffer(const std::uint8_t* data, std::size_t n);

 private:
  static constexpr std::size_t capacity = 1 << 16;
  midi_store& store_;
  std::int64_t flushed_ = 0;
  std::size_t used_ = 0;
  std::uint8_t buffer_[capacity];
};

}  // namespace seqlist::writer
