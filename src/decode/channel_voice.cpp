#include "decode/formatters.h"
#include "decode/note_fields.h"
#include "tables/note_tables.h"

namespace seqlist {
namespace {

// Program rows have 51 characters, so they are copied as a fixed count rather than measured
// for every event.
constexpr std::size_t program_row_length = 51;

// A note field from the ready-made table where the value is a byte; the end of input (-1)
// is written by the field's own writer.
void show_note_field(output_cursor& line, const note_field (&ready)[256], byte_value value,
                     void (*write)(output_cursor&, byte_value)) {
  if (value < 0 || value > 255) return write(line, value);
  line.padded_text(ready[value].text, ready[value].length);
}

}  // namespace

byte_value show_note(byte_value key, byte_input& in) {
  const note_field_table& fields = note_fields();
  output_cursor line(out());
  show_note_field(line, fields.key, key, write_key_field);
  byte_value velocity = read_track_byte(in, line);
  show_note_field(line, fields.velocity, velocity, write_velocity_field);
  if (key >= 0) show_note_field(line, fields.note_name, key, write_note_name_field);
  return velocity;
}

byte_value show_program(byte_value program, byte_input&) {
  output_cursor line(out());
  line.text(" p=");
  line.dec(program, 3);
  if (program >= 0 && program < 128) {
    line.chr(' ');
    line.bytes(program_rows[program], program_row_length);
  }
  return program;
}

byte_value show_pressure(byte_value pressure, byte_input&) {
  output_cursor line(out());
  line.text(" v=");
  line.dec(pressure);
  return pressure;
}

byte_value show_bend(byte_value low, byte_input& in) {
  output_cursor line(out());
  line.text(" l=x");
  line.hex(low, 2);
  byte_value high = read_track_byte(in, line);
  line.text(" m=x");
  line.hex(high, 2);
  line.text(" ;bend=");
  line.dec(high * 128 + low - 8192);
  return high;
}

}  // namespace seqlist
