#include "decode/channel_voice.h"

#include "decode/formatters.h"

namespace seqlist {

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
