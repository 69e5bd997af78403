// The listing as seqbuild reads it: a view of its bytes that always holds a stretch far longer
// than any listing line ahead of the read position. The view lies in a buffer that the bytes
// are read into, with CR LF line ends turned back into the newlines they stand for when the
// listing has them; or, for a source whose bytes lie in memory already (a mapped file) with
// newlines alone, over those bytes where they lie, which are then never copied.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "scan/byte_input.h"

namespace seqlist::rebuild {

class listing_input {
 public:
  // The longest stretch a parser may need in view at once: one event line with everything a
  // listing can put inside it. The buffer keeps at least this much ahead while input remains.
  static constexpr std::size_t lookahead = 1 << 16;

  explicit listing_input(byte_source& source);
  listing_input(const listing_input&) = delete;
  listing_input& operator=(const listing_input&) = delete;

  // The bytes in view: from the read position to the end of what is buffered.
  const char* pos() const { return pos_; }
  const char* end() const { return end_; }
  // Moves the read position to `p`, which lies in view, and refills the buffer when fewer than
  // `lookahead` bytes remain in view.
  void advance_to(const char* p) { advance_over_lines(p, count_newlines(pos_, p)); }
  // The same, where the caller knows that `lines` newlines lie between.
  void advance_over_lines(const char* p, long lines) {
    lines_before_ += lines;
    pos_ = p;
    if (static_cast<std::size_t>(end_ - pos_) < lookahead && !at_end_) refill();
  }
  // True when everything in view is all that is left of the listing.
  bool at_end() const { return at_end_; }
  // The line number (from 1) of the read position.
  long line() const { return lines_before_ + 1; }
  // The line number (from 1) of a position in view at or after the read position.
  long line_of(const char* p) const { return lines_before_ + count_newlines(pos_, p) + 1; }
  // The newlines in [begin, end).
  static long count_newlines(const char* begin, const char* end);
  // True when the listing's lines end in CR LF.
  bool crlf() const { return crlf_; }

 private:
  void refill();
  void read_raw();
  void detect_line_ends();
  void translate();
  bool view_in_place();
  void move_view_in_place();

  byte_source& source_;
  // The bytes in view, then bytes read but not yet translated (at most a CR that may begin a
  // line end split between two reads). Left uninitialised, since only bytes read into it are
  // ever read from it. Null when the view lies over the source's bytes in place.
  std::unique_ptr<char[]> buffer_;
  const char* pos_;
  const char* end_;
  char* raw_end_;
  const char* in_place_end_ = nullptr;  // the end of the source's bytes read in place
  long lines_before_ = 0;               // newlines before the read position
  bool source_done_ = false;
  bool at_end_ = false;
  bool crlf_ = false;
};

}  // namespace seqlist::rebuild
