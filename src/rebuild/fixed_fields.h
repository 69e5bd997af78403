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

// The first five places of the time column blank, as they are for times below 10000.
inline constexpr word_layout short_time = layout_of("     ???", 0, '?');

// The last four places of a time column, read by table: each character adds its digit's
// value at its place, and marks where it stands (a digit in one of the first three places, a
// blank in the second or third), or adds bad_place when it is neither a digit nor a blank (or
// a blank in the last place). The marks lie above the values, so that one sum holds both.
inline constexpr int time_mark_shift = 14;
inline constexpr int bad_place = 1 << (time_mark_shift + 4);
using time_place_table = std::array<std::uint32_t, 256>;
constexpr time_place_table time_places(int scale, int digit_mark, int blank_mark) {
  time_place_table table{};
  for (int c = 0; c < 256; ++c) {
    int value = bad_place;
    if (c >= '0' && c <= '9') value = (c - '0') * scale + (digit_mark << time_mark_shift);
    if (c == ' ' && blank_mark >= 0) value = blank_mark << time_mark_shift;
    table[static_cast<std::size_t>(c)] = static_cast<std::uint32_t>(value);
  }
  return table;
}
// Marks: a digit in the first place 1, a blank in the second 2, a digit there 4, a blank in the
// third 8; a blank in the first place marks nothing, one in the last is bad.
inline constexpr time_place_table time_thousands = time_places(1000, 1, 0);
inline constexpr time_place_table time_hundreds = time_places(100, 4, 2);
inline constexpr time_place_table time_tens = time_places(10, 0, 8);
inline constexpr time_place_table time_ones = time_places(1, 0, -1);
// Which marks go together: not when a blank follows a digit, which ends the number there.
inline constexpr std::array<bool, 16> time_marks_agree = [] {
  std::array<bool, 16> agree{};
  for (int marks = 0; marks < 16; ++marks) {
    bool digit_first = marks & 1, blank_second = marks & 2, digit_second = marks & 4;
    bool blank_third = marks & 8;
    agree[static_cast<std::size_t>(marks)] =
        !(digit_first && blank_second) && !((digit_first || digit_second) && blank_third);
  }
  return agree;
}();

// "%4d" of the last four places of the time column at `p`, a time below 10000; -1 otherwise.
[[gnu::always_inline]] inline std::int64_t four_place_time(const char* p) {
  std::uint32_t sum = time_thousands[byte_index(p[5])] + time_hundreds[byte_index(p[6])] +
                      time_tens[byte_index(p[7])] + time_ones[byte_index(p[8])];
  std::uint32_t marks = sum >> time_mark_shift;
  if (marks >= 16 || !time_marks_agree[marks]) return -1;
  return sum & ((1u << time_mark_shift) - 1);
}

// "%9ld" of a time of at most nine digits: blanks, then digits; -1 otherwise. A time below
// 10000, the commonest, is read from its last four places by table.
[[gnu::always_inline]] inline std::int64_t time_column(const char* p) {
  if (short_time.matches(load_word(p))) {
    std::int64_t value = four_place_time(p);
    if (value >= 0) return value;
  }
  return long_time_column(p);
}

}  // namespace seqlist::rebuild
