// Names of notes, programs and percussion keys.
#pragma once

namespace seqlist {

// Two-character note names by key mod 12: naturals padded with a blank, sharps with '#'.
extern const char* const note_names[12];

// One 51-character row per program number 0 to 127.
extern const char* const program_rows[128];

// Names of the percussion keys first_percussion_key to last_percussion_key, in order.
constexpr int first_percussion_key = 27;
constexpr int last_percussion_key = 108;
extern const char* const percussion_names[last_percussion_key - first_percussion_key + 1];

}  // namespace seqlist
