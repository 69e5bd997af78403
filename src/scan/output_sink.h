// The listing's output: text gathered in a large buffer and handed to a writer in big blocks,
// with the few integer conversions the listing uses formatted by hand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace seqlist {

// Where finished blocks of output go. write() returns false when the bytes could not be written.
class byte_writer {
 public:
  virtual ~byte_writer() = default;
  virtual bool write(const char* data, std::size_t n) = 0;
};

// Writes to a C stream. The stream keeps its own mode, so a text stream still turns each
// newline into the platform's line end.
class file_writer final : public byte_writer {
 public:
  explicit file_writer(std::FILE* file) : file_(file) {}
  bool write(const char* data, std::size_t n) override;
  // Flushes the stream; false when that or an earlier write failed.
  bool finish();

 private:
  std::FILE* file_;
};

// Collects everything in a string, for tests and fuzzing.
class string_writer final : public byte_writer {
 public:
  bool write(const char* data, std::size_t n) override {
    text.append(data, n);
    return true;
  }
  std::string text;
};

// Raised when the writer refuses a block: the listing cannot go on.
struct write_failure {};

class output_sink {
 public:
  explicit output_sink(byte_writer& writer) : writer_(writer) {}
  output_sink(const output_sink&) = delete;
  output_sink& operator=(const output_sink&) = delete;

  void bytes(const char* data, std::size_t n) {
    if (n > capacity - used_) return append_past_buffer(data, n);
    std::memcpy(buffer_ + used_, data, n);
    used_ += n;
  }
  void text(const char* s) { bytes(s, std::strlen(s)); }
  void chr(char c) {
    if (used_ == capacity) flush();
    buffer_[used_++] = c;
  }
  // Line output: the text, then one newline.
  void line(const char* s) {
    text(s);
    chr('\n');
  }

  // "%d", "%3d", "%ld", "%9ld": decimal, right-aligned in at least `width` places.
  void dec(long long value, int width = 0);
  // "%x", "%2x" of a 16-bit value: lower-case hex of its 16-bit pattern, so -1 is ffff.
  void hex(int value, int width = 0);

  // Hands everything gathered so far to the writer.
  void flush();

 private:
  void append_past_buffer(const char* data, std::size_t n);
  void padded(const char* digits, int count, int width);

  static constexpr std::size_t capacity = 1 << 16;
  byte_writer& writer_;
  std::size_t used_ = 0;
  char buffer_[capacity];
};

}  // namespace seqlist
