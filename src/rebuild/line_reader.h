// Reads the fields of listing lines from a position in the listing's view. Every read checks
// the end of the view, so no line, however malformed, is read past it.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "rebuild/listing_error.h"

namespace seqlist::rebuild {

// The value of a hexadecimal digit, either case; -1 for any other character.
inline int hex_digit(char c) {
  if (static_cast<unsigned>(c - '0') < 10) return c - '0';
  if (static_cast<unsigned>(c - 'a') < 6) return c - 'a' + 10;
  if (static_cast<unsigned>(c - 'A') < 6) return c - 'A' + 10;
  return -1;
}

class line_reader {
 public:
  line_reader(const char* pos, const char* end) : p_(pos), end_(end) {}

  const char* pos() const { return p_; }
  bool at_end() const { return p_ == end_; }
  bool at(char c) const { return p_ < end_ && *p_ == c; }
  bool at_line_end() const { return at('\n'); }
  bool starts_with(std::string_view text) const {
    return static_cast<std::size_t>(end_ - p_) >= text.size() &&
           std::memcmp(p_, text.data(), text.size()) == 0;
  }
  // Takes `text` when it comes next.
  bool take(std::string_view text) {
    if (!starts_with(text)) return false;
    p_ += text.size();
    return true;
  }
  // Takes `text`, which must come next; `what` names it in the message otherwise.
  void expect(std::string_view text, const char* what) {
    if (!take(text)) fail_expected(what);
  }
  void skip_blanks() {
    while (p_ < end_ && *p_ == ' ') ++p_;
  }
  // Skips the blanks of a right-aligned column, which are mostly eight or more: eight at a
  // time first.
  void skip_column_blanks() {
    static constexpr char eight_blanks[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    if (end_ - p_ >= 8 && std::memcmp(p_, eight_blanks, 8) == 0) p_ += 8;
    skip_blanks();
  }
  // Skips decimal digits; returns how many.
  std::size_t skip_digits() {
    const char* first = p_;
    while (p_ < end_ && static_cast<unsigned>(*p_ - '0') < 10) ++p_;
    return static_cast<std::size_t>(p_ - first);
  }
  // Takes `n` bytes as they stand; false when fewer are in view.
  bool take_bytes(std::size_t n, std::string_view& bytes) {
    if (static_cast<std::size_t>(end_ - p_) < n) return false;
    bytes = std::string_view(p_, n);
    p_ += n;
    return true;
  }
  // Skips to the newline that ends the line and past it; false at the end of the listing.
  bool skip_line() {
    const void* nl = std::memchr(p_, '\n', static_cast<std::size_t>(end_ - p_));
    if (nl == nullptr) {
      p_ = end_;
      return false;
    }
    p_ = static_cast<const char*>(nl) + 1;
    return true;
  }
  // Takes the rest of the line, up to (not including) its newline or the end of the view.
  std::string_view take_rest_of_line() {
    const void* nl = std::memchr(p_, '\n', static_cast<std::size_t>(end_ - p_));
    const char* stop = nl ? static_cast<const char*>(nl) : end_;
    std::string_view rest(p_, static_cast<std::size_t>(stop - p_));
    p_ = stop;
    return rest;
  }
  // Takes the newline that ends the line.
  void end_line() { expect("\n", "the end of the line"); }

  // A decimal number with an optional minus sign, after any blanks; fails when there is none.
  std::int64_t decimal(const char* what) {
    skip_blanks();
    bool negative = take("-");
    std::int64_t value = 0;
    const char* first = p_;
    while (p_ < end_ && static_cast<unsigned>(*p_ - '0') < 10) {
      value = value * 10 + (*p_++ - '0');
      if (p_ - first > max_digits) fail_too_long(what);
    }
    if (p_ == first) fail_expected(what);
    return negative ? -value : value;
  }
  // Hexadecimal digits after any blanks; fails when there are none.
  std::int64_t hex(const char* what) {
    if (!at_hex()) fail_expected(what);
    std::int64_t value = 0;
    const char* first = p_;
    for (int d; p_ < end_ && (d = hex_digit(*p_)) >= 0; ++p_) {
      value = value * 16 + d;
      if (p_ - first >= max_digits) fail_too_long(what);
    }
    return value;
  }
  // A byte as seqlist writes each of a run of bytes, " %2x": a blank, then two hexadecimal
  // digits or a blank and one, with no digit after them. Returns it, or -1 and takes nothing
  // when the bytes ahead are not so written (the general reading then takes them).
  int take_spaced_hex_byte() {
    if (end_ - p_ < 4 || p_[0] != ' ') return -1;
    int high = p_[1] == ' ' ? 0 : hex_digit(p_[1]);
    int low = hex_digit(p_[2]);
    if (high < 0 || low < 0 || hex_digit(p_[3]) >= 0) return -1;
    p_ += 3;
    return high * 16 + low;
  }
  // True when hexadecimal digits follow the blanks ahead (which it then skips).
  bool at_hex() {
    skip_blanks();
    return p_ < end_ && hex_digit(*p_) >= 0;
  }

  [[noreturn]] void fail(std::string message) const;
  [[noreturn]] void fail_expected(std::string_view what) const;
  [[noreturn]] void fail_too_long(const char* what) const;
  [[noreturn]] void fail_not_byte(const char* what) const;

 private:
  // Fields longer than this are not numbers of the listing.
  static constexpr int max_digits = 12;

  const char* p_;
  const char* end_;
};

// A data byte as a field shows it: 0 to 255, or -1 where the listed file ended (ffff in a hex
// field, -1 in a decimal one). Anything else cannot be a byte.
inline int byte_or_missing(std::int64_t value, std::int64_t missing, const line_reader& at,
                           const char* what) {
  if (static_cast<std::uint64_t>(value) <= 0xFF) return static_cast<int>(value);
  if (value != missing) at.fail_not_byte(what);
  return -1;
}
inline int byte_from_hex(std::int64_t value, const line_reader& at, const char* what) {
  return byte_or_missing(value, 0xFFFF, at, what);
}
inline int byte_from_decimal(std::int64_t value, const line_reader& at, const char* what) {
  return byte_or_missing(value, -1, at, what);
}

}  // namespace seqlist::rebuild
