#include "rebuild/fixed_fields.h"

namespace seqlist::rebuild {
namespace {

// The eight decimal digits of `digits`, the first in the lowest byte: added up in pairs, then
// in fours, then all eight.
std::uint32_t eight_digits(std::uint64_t digits) {
  std::uint64_t v = digits & every_byte(0x0F);
  v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFULL;
  v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFULL;
  return static_cast<std::uint32_t>(v * 10000 + (v >> 32));
}

}  // namespace

std::int64_t long_time_column(const char* p) {
  std::uint64_t word = load_word(p + 1);
  std::uint64_t non_blank = word ^ every_byte(' ');
  if (non_blank == 0) return -1;
  int blanks = __builtin_ctzll(non_blank) / 8;
  std::uint64_t zeros = every_byte('0' ^ ' ') & ((std::uint64_t{1} << (8 * blanks)) - 1);
  std::uint64_t digits = word ^ zeros;
  // Below '0' the subtraction sets a byte's high bit, above '9' the addition does.
  if ((((digits - every_byte('0')) | (digits + every_byte(0x7F - '9'))) & every_byte(0x80)) != 0) {
    return -1;
  }
  std::int64_t value = eight_digits(digits);
  if (p[0] == ' ') return value;
  if (blanks > 0 || static_cast<unsigned>(p[0] - '0') >= 10) return -1;
  return (p[0] - '0') * std::int64_t{100000000} + value;
}

}  // namespace seqlist::rebuild
