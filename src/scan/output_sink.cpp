#include "scan/output_sink.h"

namespace seqlist {
namespace {

constexpr char hex_digits[] = "0123456789abcdef";

// Writes the digits of `magnitude` backwards, two at a time, so that the last ends at `end`;
// returns where the first begins. Only digits beyond 32 bits take 64-bit arithmetic, which
// costs about twice as many instructions per pair.
char* put_digits_before(char* end, unsigned long long magnitude) {
  while (magnitude > 0xFFFFFFFFULL) {
    end -= 2;
    std::memcpy(end, number_text.digit_pair[magnitude % 100], 2);
    magnitude /= 100;
  }
  auto rest = static_cast<std::uint32_t>(magnitude);
  while (rest >= 100) {
    end -= 2;
    std::memcpy(end, number_text.digit_pair[rest % 100], 2);
    rest /= 100;
  }
  if (rest < 10) {
    *--end = static_cast<char>('0' + rest);
  } else {
    end -= 2;
    std::memcpy(end, number_text.digit_pair[rest], 2);
  }
  return end;
}

int hex_digit_count(unsigned pattern) {
  return pattern < 0x10 ? 1 : pattern < 0x100 ? 2 : pattern < 0x1000 ? 3 : 4;
}

// Blanks before a field of `count` characters in `width` places; returns where the field goes.
char* put_padding(char* p, int count, int width) {
  if (count >= width) return p;
  if (width <= max_blank_run) {
    std::memcpy(p, blank_run, max_blank_run);
    return p + (width - count);
  }
  for (int i = count; i < width; ++i) *p++ = ' ';
  return p;
}

constexpr number_texts make_number_texts() {
  number_texts texts{};
  for (int v = 0; v < 256; ++v) {
    texts.hex_pair[v][0] = v < 16 ? ' ' : hex_digits[v >> 4];
    texts.hex_pair[v][1] = hex_digits[v & 0xF];
    texts.spaced_hex_pair[v][0] = ' ';
    texts.spaced_hex_pair[v][1] = texts.hex_pair[v][0];
    texts.spaced_hex_pair[v][2] = texts.hex_pair[v][1];
  }
  for (int v = 0; v < 100; ++v) {
    texts.digit_pair[v][0] = static_cast<char>('0' + v / 10);
    texts.digit_pair[v][1] = static_cast<char>('0' + v % 10);
  }
  for (int v = 0; v < 1000; ++v) {
    texts.decimal_triple[v][0] = v < 100 ? ' ' : static_cast<char>('0' + v / 100);
    texts.decimal_triple[v][1] = v < 10 ? ' ' : static_cast<char>('0' + v / 10 % 10);
    texts.decimal_triple[v][2] = static_cast<char>('0' + v % 10);
    texts.digit_triple[v][0] = static_cast<char>('0' + v / 100);
    texts.digit_triple[v][1] = static_cast<char>('0' + v / 10 % 10);
    texts.digit_triple[v][2] = static_cast<char>('0' + v % 10);
    texts.digit_triple[v][3] = ' ';
  }
  return texts;
}

}  // namespace

constexpr number_texts number_text = make_number_texts();

char* put_decimal(char* p, long long value, int width) {
  bool negative = value < 0;
  unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                          : static_cast<unsigned long long>(value);
  // The digits are formed backwards in `digits`, ending at its middle, and then moved as one
  // fixed block of max_decimal bytes: one copy of known size instead of counting them first or
  // copying a variable count. The block may carry bytes past the field; the room a decimal
  // field needs covers them, and the next field overwrites them.
  constexpr int max_decimal = 20;  // digits and sign of any 64-bit value
  char digits[2 * max_decimal];
  char* end = digits + max_decimal;
  char* first = put_digits_before(end, magnitude);
  if (negative) *--first = '-';
  int count = static_cast<int>(end - first);
  p = put_padding(p, count, width);
  std::memcpy(p, first, max_decimal);
  return p + count;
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

void output_sink::write_whole(const char* data, std::size_t n) {
  if (!writer_.write(data, n)) throw write_failure{};
}

}  // namespace seqlist
