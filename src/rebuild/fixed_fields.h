// The fixed-width fields of the lines seqlist writes, read by table lookups and by words
// rather than character by character: "%2x" and "%3d" of data bytes and "%9ld" of times. Each
// reads exactly what the general reader reads from a field so written, and refuses (with a value
// of not_a_byte or more, or -1 for a time) whatever else stands there.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "rebuild/line_words.h"

namespace seqlist::rebuild {

// What a field reads when it is not written as seqlist writes it: any value this large.
inline constexpr int not_a_byte = 0x100;

// The value that a character adds to a field by its place: `blank` for a blank, `scale` times
// a digit (hexadecimal or decimal), not_a_byte for anything else.
using place_table = std::array<std::uint16_t, 256>;
constexpr place_table place_values(int base, int scale, int blank) {
  place_table table{};
  for (int c = 0; c < 256; ++c) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    int value = digit >= 0 ? digit * scale : c == ' ' ? blank : not_a_byte;
    table[static_cast<std::size_t>(c)] = static_cast<std::uint16_t>(value);
  }
  return table;
}

// "%2x": a blank or a digit, then a digit.
inline constexpr place_table hex_high = place_values(16, 16, 0);
inline constexpr place_table hex_low = place_values(16, 1, not_a_byte);

// "%3d": blanks, then digits. A digit in the first place is marked, and so is a blank in the
// second, since a blank after a digit ends the number there; the two marks together reject it.
inline constexpr int leading_digit = 0x1000;
inline constexpr int second_blank = 0x2000;
inline constexpr int both_marks = leading_digit | second_blank;
inline constexpr place_table decimal_hundreds = [] {
  place_table table = place_values(10, 100, 0);
  for (std::size_t c = '0'; c <= '9'; ++c) {
    table[c] = static_cast<std::uint16_t>(table[c] | leading_digit);
  }
  return table;
}();
inline constexpr place_table decimal_tens = place_values(10, 10, second_blank);
inline constexpr place_table decimal_ones = place_values(10, 1, not_a_byte);

inline std::size_t byte_index(char c) {
  return static_cast<unsigned char>(c);
}

// "%2x" of a byte; not_a_byte or more otherwise.
[[gnu::always_inline]] inline int two_place_hex(const char* p) {
  return hex_high[byte_index(p[0])] | hex_low[byte_index(p[1])];
}

// "%3d" of a number below 1000; not_a_byte or more otherwise.
[[gnu::always_inline]] inline int three_place_number(const char* p) {
  int sum = decimal_hundreds[byte_index(p[0])] + decimal_tens[byte_index(p[1])] +
            decimal_ones[byte_index(p[2])];
  return sum < both_marks ? sum & (leading_digit - 1) : not_a_byte;
}

// "%3d" of a byte.
[[gnu::always_inline]] inline int three_place_decimal(const char* p) {
  int value = three_place_number(p);
  return value <= 255 ? value : not_a_byte;
}

// "%9ld" of a time of at most nine digits, its first place and a word of its last eight,
// their leading blanks taken for zeros; -1 otherwise.
std::int64_t long_time_column(const char* p);

// The first six places of the time column blank, as they are for times below 1000.
inline constexpr word_layout short_time = layout_of("      ??", 0, '?');

// "%9ld" of a time of at most nine digits: blanks, then digits; -1 otherwise. A time below
// 1000, the commonest, is read as a "%3d".
[[gnu::always_inline]] inline std::int64_t time_column(const char* p) {
  if (short_time.matches(load_word(p))) {
    int value = three_place_number(p + 6);
    if (value < not_a_byte) return value;
  }
  return long_time_column(p);
}

}  // namespace seqlist::rebuild
