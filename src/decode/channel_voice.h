// The fields of the channel voice messages other than control change, written on the event
// line's own cursor, so that the track walker lists these commonest events on one cursor from
// the time column to the newline. The formatters show_note to show_bend wrap them.
#pragma once

#include "decode/byte_fields.h"
#include "scan/scan.h"
#include "tables/note_tables.h"

namespace seqlist {
namespace channel_voice {

// Note names have two characters and program rows 51, so they are copied as fixed counts
// rather than measured for every event.
constexpr std::size_t note_name_length = 2;
constexpr std::size_t program_row_length = 51;

// " k=x%2x" with the key.
inline void write_key_field(line_cursor& line, byte_value key) {
  line.text(" k=x");
  line.hex(key, 2);
}

// " v=x%2x " with the velocity or pressure.
inline void write_velocity_field(line_cursor& line, byte_value velocity) {
  line.text(" v=x");
  line.hex(velocity, 2);
  line.chr(' ');
}

// " %s%d" with the note name and the octave of a key of 0 or more.
inline void write_note_name_field(line_cursor& line, byte_value key) {
  line.chr(' ');
  line.bytes(note_names[key % 12], note_name_length);
  line.dec(key / 12 - 1);
}

// " l=x%2x" and " m=x%2x" with the two halves of a bend value.
inline void write_low_field(line_cursor& line, byte_value low) {
  line.text(" l=x");
  line.hex(low, 2);
}

inline void write_high_field(line_cursor& line, byte_value high) {
  line.text(" m=x");
  line.hex(high, 2);
}

}  // namespace channel_voice

// Each writes its event's fields after the label, reading the event's further bytes with
// `read`, which returns the next byte of the track as read_track_byte does, and returns the last
// byte read, as the formatter of the same kind does.
template <class Read>
byte_value write_note(line_cursor& line, byte_value key, Read read) {
  using namespace channel_voice;
  show_byte_field(line, byte_fields<write_key_field>, key);
  byte_value velocity = read();
  show_byte_field(line, byte_fields<write_velocity_field>, velocity);
  if (key >= 0) show_byte_field(line, byte_fields<write_note_name_field>, key);
  return velocity;
}

inline byte_value write_program(line_cursor& line, byte_value program) {
  line.text(" p=");
  line.dec(program, 3);
  if (program >= 0 && program < 128) {
    line.chr(' ');
    line.bytes(program_rows[program], channel_voice::program_row_length);
  }
  return program;
}

inline byte_value write_pressure(line_cursor& line, byte_value pressure) {
  line.text(" v=");
  line.dec(pressure);
  return pressure;
}

template <class Read>
byte_value write_bend(line_cursor& line, byte_value low, Read read) {
  using namespace channel_voice;
  show_byte_field(line, byte_fields<write_low_field>, low);
  byte_value high = read();
  show_byte_field(line, byte_fields<write_high_field>, high);
  line.text(" ;bend=");
  line.dec(high * 128 + low - 8192);
  return high;
}

}  // namespace seqlist
