/*
 * Makes the ready-made note blocks and wraps the channel voice writers as formatters. Each
 * formatter opens a line cursor on out(), and those with a second byte to read hand the writer a
 * lambda that reads it with the same cursor.
 */
#include "decode/channel_voice.h"

#include "decode/formatters.h"

namespace seqlist {

channel_voice::note_block_table channel_voice::make_note_blocks() {
  note_block_table blocks{};
  // The field writers themselves, as the tables that write_note copies from may not be made yet.
  for_each_text_written_by(
      256,
      [](line_cursor& line, int key) {
        write_key_field(line, static_cast<byte_value>(key));
        // These two digits stand at 6 + 4 = 10 in the block, where write_note_of_bytes fills in
        // the real velocity.
        write_velocity_field(line, 0);
        write_note_name_field(line, static_cast<byte_value>(key));
      },
      [&blocks](int key, const char* text, std::size_t n) {
        keep_padded(blocks[key].text, blocks[key].length, text, n);
      });
  return blocks;
}

byte_value show_note(byte_value key, byte_input& in) {
  line_cursor line(out());
  return write_note(line, key, [&] { return read_track_byte(in, line); });
}

byte_value show_program(byte_value program, byte_input&) {
  line_cursor line(out());
  return write_program(line, program);
}

byte_value show_pressure(byte_value pressure, byte_input&) {
  line_cursor line(out());
  return write_pressure(line, pressure);
}

byte_value show_bend(byte_value low, byte_input& in) {
  line_cursor line(out());
  return write_bend(line, low, [&] { return read_track_byte(in, line); });
}

}  // namespace seqlist
