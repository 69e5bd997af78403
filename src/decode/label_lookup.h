// Prints the label a list holds for a value.
#pragma once

#include "scan/scan.h"
#include "tables/byte_label.h"

namespace seqlist {

// Prints the text of the row whose value is `value`; nothing when no row has it (a value
// outside 0 to 255, such as the end of input, never matches).
inline void print_label_for(const label_list& labels, int value) {
  for (std::size_t i = 0; i < labels.count; ++i) {
    if (labels.rows[i].value == value) return out().text(labels.rows[i].text);
  }
}

}  // namespace seqlist
