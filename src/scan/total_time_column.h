// The time column of an event line in total mode: "%9ld " with the track's running total.
#pragma once

#include <cstddef>
#include <cstdint>

#include "scan/output_sink.h"

namespace seqlist {

// Running totals grow by small steps, so their thousands seldom change: the column keeps the
// thousands as text, formed again only when they change, and takes the last three digits from
// a table, instead of forming the nine or ten digits of a late total for every event.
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
    std::int32_t thousands = total / 1000;
    if (thousands != thousands_) form_thousands(thousands);
    line.padded_text(text_, length_);
    line.padded_text(number_text.digit_triple[total % 1000], 3);
    line.chr(' ');
  }

 private:
  void form_thousands(std::int32_t thousands);

  std::int32_t thousands_ = -1;  // none formed yet
  std::size_t length_ = 0;
  char text_[32];  // "%6d" of thousands_
};

}  // namespace seqlist
