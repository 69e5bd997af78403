// Writes numbers as MIDI variable-length quantities, for the programs that make MIDI files.
#pragma once

#include <cstdint>
#include <vector>

namespace seqlist::sample {

// Appends `value` in groups of seven bits, highest first, bit 7 set on all but the last.
inline void append_variable_length(std::vector<std::uint8_t>& out, std::uint32_t value) {
  std::uint8_t groups[5];
  int count = 0;
  do {
    groups[count++] = static_cast<std::uint8_t>(value & 0x7F);
    value >>= 7;
  } while (value != 0);
  while (count > 1) out.push_back(static_cast<std::uint8_t>(groups[--count] | 0x80));
  out.push_back(groups[0]);
}

}  // namespace seqlist::sample
