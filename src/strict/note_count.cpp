/*
 * Counts sounding note-ons straight from a run's bytes, carrying running status between events.
 */
#include "strict/note_count.h"

namespace seqlist::strict {

std::int64_t run_note_ons(const std::uint8_t* run, std::size_t n, std::uint8_t status) {
  std::int64_t notes = 0;
  for (std::size_t i = 0; i < n;) {
    // Steps over the delta time, which must be one or two bytes.
    i += run[i] < 0x80 ? 1 : 2;
    if (run[i] >= 0x80) status = run[i++];
    bool two = (status & 0xE0) != 0xC0;
    notes += (status & 0xF0) == 0x90 && run[i + 1] != 0;
    i += two ? 2 : 1;
  }
  return notes;
}

}  // namespace seqlist::strict
