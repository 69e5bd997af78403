// The time column of an event line in total mode: "%9ld " with the track's running total.
#pragma once

#include <cstddef>
#include <cstdint>

#include "scan/output_sink.h"

namespace seqlist {

// Running totals grow by small steps, so their thousands seldom change: the column keeps the
// thousands as text, formed again only when they change, and takes the last three digits and
// the blank from a table, instead of forming the nine or ten digits of a late total for every
// event.
class total_time_column {
 public:
  // Inline, so that the line's cursor stays in registers.
  void show(line_cursor& line, std::int32_t total) {
    // Below a thousand (negative totals, past the 32-bit wrap, included) the field is short.
    if (total < 1000) {
      line.dec(total, 9);
      line.chr(' ');
      return;
    }
    // The total's distance past the thousand whose text is kept: under 1000 while the
    // thousands stay the same, which spares a division for most events.
    std::uint32_t rest = static_cast<std::uint32_t>(total) - thousand_;
    if (rest >= 1000) {
      form_thousands(total / 1000);
      rest = static_cast<std::uint32_t>(total) - thousand_;
    }
    line.padded_text(text_, length_);
    line.padded_text(number_text.digit_triple[rest], 4);
  }

 private:
  void form_thousands(std::int32_t thousands);

  std::uint32_t thousand_ = 0;  // the thousands kept times 1000; none are kept at first
  std::size_t length_ = 0;
  char text_[16];  // "%6d" of the thousands kept
};

}  // namespace seqlist
