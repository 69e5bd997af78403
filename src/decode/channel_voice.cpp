#include "decode/formatters.h"
#include "tables/note_tables.h"

namespace seqlist {
namespace {

// The name tables' rows have fixed lengths, so they are copied as fixed counts rather than
// measured for every event.
constexpr std::size_t note_name_length = 2;
constexpr std::size_t program_row_length = 51;

}  // namespace

byte_value show_note(byte_value key, byte_input& in) {
  output_cursor line(out());
  line.text(" k=x");
  line.hex(key, 2);
  byte_value velocity = read_track_byte(in, line);
  line.text(" v=x");
  line.hex(velocity, 2);
  line.chr(' ');
  if (key >= 0) {
    line.chr(' ');
    line.bytes(note_names[key % 12], note_name_length);
    line.dec(key / 12 - 1);
  }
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
