// The fields of note events, and the same fields made once for every byte value: notes are
// most of a song, and three fixed copies per note line cost far less than nine writes.
#pragma once

#include <cstddef>

#include "scan/scan.h"

namespace seqlist {

// " k=x%2x" with the key.
void write_key_field(output_cursor& line, byte_value key);
// " v=x%2x " with the velocity or pressure.
void write_velocity_field(output_cursor& line, byte_value velocity);
// " %s%d" with the note name and the octave of a key of 0 or more.
void write_note_name_field(output_cursor& line, byte_value key);

// One field's text in a padded block, with its length.
struct note_field {
  char text[8];
  std::size_t length;
};

// The three fields for each byte value 0 to 255, as the writers above make them.
struct note_field_table {
  note_field key[256];
  note_field velocity[256];
  note_field note_name[256];
};

note_field_table make_note_fields();

// Inline, so that a note pays one test of the table's guard rather than a call.
inline const note_field_table& note_fields() {
  static const note_field_table table = make_note_fields();
  return table;
}

}  // namespace seqlist
