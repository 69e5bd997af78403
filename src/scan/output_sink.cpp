#include "scan/output_sink.h"

namespace seqlist {

bool file_writer::write(const char* data, std::size_t n) {
  return std::fwrite(data, 1, n, file_) == n;
}

bool file_writer::finish() {
  return std::fflush(file_) == 0 && !std::ferror(file_);
}

void output_sink::flush() {
  if (used_ == 0) return;
  std::size_t n = used_;
  used_ = 0;
  if (!writer_.write(buffer_, n)) throw write_failure{};
}

void output_sink::append_past_buffer(const char* data, std::size_t n) {
  flush();
  if (n <= capacity) return bytes(data, n);
  // A block larger than the whole buffer goes to the writer as it is.
  if (!writer_.write(data, n)) throw write_failure{};
}

void output_sink::padded(const char* digits, int count, int width) {
  for (int i = count; i < width; ++i) chr(' ');
  bytes(digits, static_cast<std::size_t>(count));
}

void output_sink::dec(long long value, int width) {
  char digits[24];
  char* end = digits + sizeof digits;
  char* p = end;
  unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                           : static_cast<unsigned long long>(value);
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--p = '-';
  padded(p, static_cast<int>(end - p), width);
}

void output_sink::hex(int value, int width) {
  static const char hex_digits[] = "0123456789abcdef";
  char digits[4];
  char* end = digits + sizeof digits;
  char* p = end;
  unsigned pattern = static_cast<std::uint16_t>(value);
  do {
    *--p = hex_digits[pattern & 0xF];
    pattern >>= 4;
  } while (pattern != 0);
  padded(p, static_cast<int>(end - p), width);
}

}  // namespace seqlist
