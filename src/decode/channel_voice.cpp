#include "decode/byte_fields.h"
#include "decode/formatters.h"
#include "tables/note_tables.h"

namespace seqlist {
namespace {

// Note names have two characters and program rows 51, so they are copied as fixed counts
// rather than measured for every event.
constexpr std::size_t note_name_length = 2;
constexpr std::size_t program_row_length = 51;

// " k=x%2x" with the key.
void write_key_field(output_cursor& line, byte_value key) {
  line.text(" k=x");
  line.hex(key, 2);
}

// " v=x%2x " with the velocity or pressure.
void write_velocity_field(output_cursor& line, byte_value velocity) {
  line.text(" v=x");
  line.hex(velocity, 2);
  line.chr(' ');
}

// " %s%d" with the note name and the octave of a key of 0 or more.
void write_note_name_field(output_cursor& line, byte_value key) {
  line.chr(' ');
  line.bytes(note_names[key % 12], note_name_length);
  line.dec(key / 12 - 1);
}

// " l=x%2x" and " m=x%2x" with the two halves of a bend value.
void write_low_field(output_cursor& line, byte_value low) {
  line.text(" l=x");
  line.hex(low, 2);
}

void write_high_field(output_cursor& line, byte_value high) {
  line.text(" m=x");
  line.hex(high, 2);
}

}  // namespace

byte_value show_note(byte_value key, byte_input& in) {
  output_cursor line(out());
  show_byte_field(line, byte_fields<write_key_field>(), key);
  byte_value velocity = read_track_byte(in, line);
  show_byte_field(line, byte_fields<write_velocity_field>(), velocity);
  if (key >= 0) show_byte_field(line, byte_fields<write_note_name_field>(), key);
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
  show_byte_field(line, byte_fields<write_low_field>(), low);
  byte_value high = read_track_byte(in, line);
  show_byte_field(line, byte_fields<write_high_field>(), high);
  line.text(" ;bend=");
  line.dec(high * 128 + low - 8192);
  return high;
}

}  // namespace seqlist
