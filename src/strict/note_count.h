// The note-ons that sound (of a velocity above 0), the measure of the music a reading keeps.
#pragma once

#include "strict/event.h"

namespace seqlist::strict {

inline bool is_sounding_note_on(const event& e) {
  return (e.status & 0xF0) == 0x90 && e.size == 2 && e.data[1] != 0;
}

}  // namespace seqlist::strict
