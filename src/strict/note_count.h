// The note-ons that sound (of a velocity above 0), the measure of the music a reading keeps.
#pragma once

#include <cstddef>
#include <cstdint>

#include "strict/event.h"

namespace seqlist::strict {

inline bool is_sounding_note_on(const event& e) {
  return (e.status & 0xF0) == 0x90 && e.size == 2 && e.data[1] != 0;
}

// The sounding note-ons of a run of plain channel events (delta times of one or two bytes, data
// bytes below 0x80) that starts under the running status `status`.
std::int64_t run_note_ons(const std::uint8_t* run, std::size_t n, std::uint8_t status);

}  // namespace seqlist::strict
