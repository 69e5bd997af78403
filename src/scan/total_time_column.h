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
    // The total's distance past the thousand whose text is kept: under 1000 while the
    // thousands stay the same, which spares a division for most events.
    std::uint64_t rest = keyed_magnitude(total) - thousand_;
    if (rest >= 1000) {
      // Between -1000 and 1000 the field has no thousands.
      if (total > -1000 && total < 1000) {
        line.dec(total, 9);
        line.chr(' ');
        return;
      }
      form_thousands(total);
      rest = keyed_magnitude(total) - thousand_;
    }
    line.padded_text(text_, length_);
    line.padded_text(number_text.digit_triple[rest], 4);
  }

 private:
  // The total's magnitude, with negative totals set apart above 2^32, so that one comparison
  // tells whether a total of either sign lies within the thousand kept.
  static std::uint64_t keyed_magnitude(std::int32_t total) {
    auto value = static_cast<std::uint32_t>(total);
    return total < 0 ? (std::uint64_t{1} << 32) + (0u - value) : value;
  }

  void form_thousands(std::int32_t total);

  // The keyed magnitude of the thousand kept; at first one that no total lies within.
  std::uint64_t thousand_ = std::uint64_t{1} << 63;
  std::size_t length_ = 0;
  char text_[16];  // "%6d" of the thousands kept, with the total's sign
};

}  // namespace seqlist
