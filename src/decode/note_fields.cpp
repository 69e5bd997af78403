/*
 * Writes the key, velocity and name fields of note events, and builds the table of ready-made
 * fields by running those same writers for the values 0 to 255, so both ways give the same text.
 */
#include "decode/note_fields.h"

#include <algorithm>
#include <cstring>

#include "tables/note_tables.h"

namespace seqlist {
namespace {

// Note names have two characters.
constexpr std::size_t note_name_length = 2;

// The field that `write` makes for `value`, caught in a padded block.
note_field field_of(void (*write)(output_cursor&, byte_value), int value) {
  string_writer writer;
  {
    output_sink sink(writer);
    {
      // The inner scope ends the cursor before the sink is flushed, and the text is read only
      // after both are gone.
      output_cursor line(sink);
      write(line, static_cast<byte_value>(value));
    }
    sink.flush();
  }
  note_field field{};
  // The longest field, the velocity, takes seven of the eight bytes; the rest stay zero.
  std::memcpy(field.text, writer.text.data(), std::min(writer.text.size(), sizeof field.text));
  field.length = writer.text.size();
  return field;
}

}  // namespace

note_field_table make_note_fields() {
  note_field_table table{};
  for (int value = 0; value < 256; ++value) {
    table.key[value] = field_of(write_key_field, value);
    table.velocity[value] = field_of(write_velocity_field, value);
    table.note_name[value] = field_of(write_note_name_field, value);
  }
  return table;
}

void write_key_field(output_cursor& line, byte_value key) {
  line.text(" k=x");
  line.hex(key, 2);
}

void write_velocity_field(output_cursor& line, byte_value velocity) {
  line.text(" v=x");
  line.hex(velocity, 2);
  line.chr(' ');
}

void write_note_name_field(output_cursor& line, byte_value key) {
  line.chr(' ');
  line.bytes(note_names[key % 12], note_name_length);
  // Key 60 gives name 0 and octave 60 / 12 - 1 = 4; key 0 gives octave -1.
  line.dec(key / 12 - 1);
}

}  // namespace seqlist
