#include "scan/output_sink.h"

namespace seqlist {
namespace {

constexpr char hex_digits[] = "0123456789abcdef";

// The digits of `magnitude`, written backwards so that the last one ends at `end`. Returns
// where the first one begins.
char* put_digits_before(char* end, unsigned long long magnitude) {
  do {
    *--end = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  return end;
}

int decimal_digit_count(unsigned long long magnitude) {
  int count = 1;
  while (magnitude >= 10) {
    magnitude /= 10;
    ++count;
  }
  return count;
}

int hex_digit_count(unsigned pattern) {
  return pattern < 0x10 ? 1 : pattern < 0x100 ? 2 : pattern < 0x1000 ? 3 : 4;
}

// Blanks before a field of `count` characters in `width` places; returns where the field goes.
char* put_padding(char* p, int count, int width) {
  for (int i = count; i < width; ++i) *p++ = ' ';
  return p;
}

constexpr number_texts make_number_texts() {
  number_texts texts{};
  for (int v = 0; v < 256; ++v) {
    texts.hex_pair[v][0] = v < 16 ? ' ' : hex_digits[v >> 4];
    texts.hex_pair[v][1] = hex_digits[v & 0xF];
  }
  for (int v = 0; v < 1000; ++v) {
    texts.decimal_triple[v][0] = v < 100 ? ' ' : static_cast<char>('0' + v / 100);
    texts.decimal_triple[v][1] = v < 10 ? ' ' : static_cast<char>('0' + v / 10 % 10);
    texts.decimal_triple[v][2] = static_cast<char>('0' + v % 10);
  }
  return texts;
}

}  // namespace

constexpr number_texts number_text = make_number_texts();

char* put_decimal(char* p, long long value, int width) {
  bool negative = value < 0;
  unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                          : static_cast<unsigned long long>(value);
  int count = decimal_digit_count(magnitude) + (negative ? 1 : 0);
  char* end = put_padding(p, count, width) + count;
  char* first = put_digits_before(end, magnitude);
  if (negative) first[-1] = '-';
  return end;
}

char* put_hex(char* p, unsigned pattern, int width) {
  int count = hex_digit_count(pattern);
  char* end = put_padding(p, count, width) + count;
  char* q = end;
  do {
    *--q = hex_digits[pattern & 0xF];
    pattern >>= 4;
  } while (pattern != 0);
  return end;
}

bool file_writer::write(const char* data, std::size_t n) {
  return std::fwrite(data, 1, n, file_) == n;
}

bool file_writer::finish() {
  return std::fflush(file_) == 0 && !std::ferror(file_);
}

char* output_sink::flush_to(char* end) {
  std::size_t n = static_cast<std::size_t>(end - buffer_);
  pos_ = buffer_;
  if (n != 0 && !writer_.write(buffer_, n)) throw write_failure{};
  return buffer_;
}

void output_sink::flush() {
  flush_to(pos_);
}

void output_cursor::write_past_buffer(const char* data, std::size_t n) {
  // A block larger than the whole buffer goes to the writer as it is.
  pos_ = sink_.flush_to(pos_);
  if (!sink_.writer_.write(data, n)) throw write_failure{};
}

}  // namespace seqlist
