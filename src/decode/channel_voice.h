// The fields of the channel voice messages other than control change, written on the event
// line's own cursor, so that the track walker lists these commonest events on one cursor from
// the time column to the newline. The formatters show_note to show_bend wrap them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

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
constexpr char velocity_label[] = " v=x";
constexpr std::size_t velocity_label_length = sizeof velocity_label - 1;
inline void write_velocity_field(line_cursor& line, byte_value velocity) {
  line.text(velocity_label);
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

// The fields of a note of each key byte as write_note makes them, with the velocity of 0, in a
// padded block; the velocity's two digits stand at velocity_digits_at in every block, since the
// key field of a byte has six characters.
struct note_block {
  char text[24];
  std::size_t length;
};
using note_block_table = std::array<note_block, 256>;
constexpr std::size_t key_field_length = 6;
constexpr std::size_t velocity_digits_at = key_field_length + velocity_label_length;

note_block_table make_note_blocks();

// The blocks, made when the program starts.
inline const note_block_table note_blocks = make_note_blocks();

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

// write_note for a key and a velocity both read already, both bytes of the file: the key's
// block with the velocity's digits put in.
inline void write_note_of_bytes(line_cursor& line, std::uint8_t key, std::uint8_t velocity) {
  using namespace channel_voice;
  const note_block& block = note_blocks[key];
  const byte_field& velocity_field = byte_fields<write_velocity_field>.field[velocity];
  line.padded_text_filled(block.text, block.length, velocity_digits_at,
                          velocity_field.text + velocity_label_length, 2);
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
