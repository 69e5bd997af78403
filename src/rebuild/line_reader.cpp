/*
 * Ends a failed read by throwing a listing_error at the current read position, which lies after a
 * field that was taken before its value was refused.
 */
#include "rebuild/line_reader.h"

namespace seqlist::rebuild {

void line_reader::fail(std::string message) const {
  throw listing_error{p_, std::move(message)};
}

void line_reader::fail_expected(std::string_view what) const {
  fail("expected " + std::string(what));
}

void line_reader::fail_too_long(const char* what) const {
  fail(std::string(what) + " is too long");
}

void line_reader::fail_not_byte(const char* what) const {
  fail(std::string(what) + " is not a byte");
}

}  // namespace seqlist::rebuild
