/*
 * Turns the digits at a reader's position into numbers and narrows those to data bytes. A field is
 * first read whole as 64 bits by hex or decimal, and the byte conversions judge the value
 * afterwards, so a number out of range is reported from just past its digits.
 */
#include "build/line_reader.h"

namespace seqlist::build {
namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Fields longer than this are not numbers of the listing.
constexpr int max_digits = 12;

}  // namespace

std::int64_t line_reader::decimal(const char* what) {
  skip_blanks();
  bool negative = take("-");
  std::int64_t value = 0;
  int digits = 0;
  while (p_ < end_ && *p_ >= '0' && *p_ <= '9') {
    // Counted before the digit is added: twelve decimal digits stay below 10^12, so the value
    // cannot overflow.
    if (++digits > max_digits) fail(std::string(what) + " is too long");
    value = value * 10 + (*p_++ - '0');
  }
  if (digits == 0) fail(std::string("expected ") + what);
  return negative ? -value : value;
}

// Looks ahead with a pointer of its own, so on false the blanks are still untaken and at_line_end
// does not look past them.
bool line_reader::at_hex() {
  const char* q = p_;
  while (q < end_ && *q == ' ') ++q;
  if (q == end_ || hex_digit(*q) < 0) return false;
  p_ = q;
  return true;
}

std::int64_t line_reader::hex(const char* what) {
  if (!at_hex()) fail(std::string("expected ") + what);
  std::int64_t value = 0;
  int digits = 0;
  for (int d; p_ < end_ && (d = hex_digit(*p_)) >= 0; ++p_) {
    if (++digits > max_digits) fail(std::string(what) + " is too long");
    value = value * 16 + d;
  }
  return value;
}

namespace {

int byte_or_missing(std::int64_t value, std::int64_t missing, const line_reader& at,
                    const char* what) {
  // Tested before the range, because both markers, 0xFFFF and -1, lie outside it; hex 1ff matches
  // neither and fails.
  if (value == missing) return -1;
  if (value < 0 || value > 0xFF) at.fail(std::string(what) + " is not a byte");
  return static_cast<int>(value);
}

}  // namespace

int byte_from_hex(std::int64_t value, const line_reader& at, const char* what) {
  return byte_or_missing(value, 0xFFFF, at, what);
}

int byte_from_decimal(std::int64_t value, const line_reader& at, const char* what) {
  return byte_or_missing(value, -1, at, what);
}

}  // namespace seqlist::build
