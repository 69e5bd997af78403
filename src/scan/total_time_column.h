// The time column of an event line in total mode: "%9ld " with the track's running total.
#pragma once

#include <cstddef>
#include <cstdint>

#include "scan/output_sink.h"

namespace seqlist {

// Running totals grow by small steps, so their thousands seldom change: the column keeps the
// thousands, sign included, as text, formed again only when they change, and takes the last
// three digits and the blank from a table, instead of forming the nine or ten digits of a late
// total for every event. Totals past the 32-bit wrap are negative, so both signs take this path.
class total_time_column {
 public:
  // Inline, so that the line's cursor stays in registers.
  void show(line_cursor& line, std::int32_t total) {
    std::uint64_t rest = rest_of(total);
    if (rest >= 1000) {
      // Between -1000 and 1000 the field has no thousands.
      if (total > -1000 && total < 1000) {
        line.dec(total, 9);
        line.chr(' ');
        return;
      }
      form_thousands(total);
      rest = rest_of(total);
    }
    line.padded_text(text_, length_);
    line.padded_text(number_text.digit_triple[rest], 4);
  }

 private:
  // The total's distance from the thousand kept, away from zero: under 1000 while the thousands
  // stay the same, which spares a division for most events. The mask turns the distance of a
  // negative total around, so that one comparison serves both signs; in 64 bits, where no
  // total lies a wrap away from the thousand kept.
  std::uint64_t rest_of(std::int32_t total) const {
    return static_cast<std::uint64_t>(((total - start_) ^ sign_mask_) - sign_mask_);
  }

  // Keeps the thousand of `total`, which lies outside -1000 to 1000.
  void form_thousands(std::int32_t total);

  // The thousand kept, as the total that starts it, and all ones for a negative one; at first
  // one that no total lies within.
  std::int64_t start_ = std::int64_t{1} << 62;
  std::int64_t sign_mask_ = 0;
  std::size_t length_ = 0;
  char text_[16];  // "%6d" of the thousands kept, with the total's sign
};

}  // namespace seqlist
