// Reads the fields of listing lines from a position in the listing's view. Every read checks
// the end of the view, so no line, however malformed, is read past it.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "build/listing_error.h"

namespace seqlist::build {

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
    if (!take(text)) fail(std::string("expected ") + what);
  }
  void skip_blanks() {
    while (p_ < end_ && *p_ == ' ') ++p_;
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
  std::int64_t decimal(const char* what);
  // Hexadecimal digits after any blanks; fails when there are none.
  std::int64_t hex(const char* what);
  // True when hexadecimal digits follow the blanks ahead (which it then skips).
  bool at_hex();

  [[noreturn]] void fail(std::string message) const { throw listing_error{p_, std::move(message)}; }

 private:
  const char* p_;
  const char* end_;
};

// A data byte as a field shows it: 0 to 255, or -1 where the listed file ended (ffff in a hex
// field, -1 in a decimal one). Anything else cannot be a byte.
int byte_from_hex(std::int64_t value, const line_reader& at, const char* what);
int byte_from_decimal(std::int64_t value, const line_reader& at, const char* what);

}  // namespace seqlist::build
