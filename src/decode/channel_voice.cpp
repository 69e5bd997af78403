#include "decode/formatters.h"
#include "tables/note_tables.h"

namespace seqlist {

byte_value show_note(byte_value key, byte_input& in) {
  out().text(" k=x");
  out().hex(key, 2);
  byte_value velocity = read_track_byte(in);
  out().text(" v=x");
  out().hex(velocity, 2);
  out().chr(' ');
  if (key >= 0) {
    out().chr(' ');
    out().text(note_names[key % 12]);
    out().dec(key / 12 - 1);
  }
  return velocity;
}

byte_value show_program(byte_value program, byte_input&) {
  out().text(" p=");
  out().dec(program, 3);
  if (program >= 0 && program < 128) {
    out().chr(' ');
    out().text(program_rows[program]);
  }
  return program;
}

byte_value show_pressure(byte_value pressure, byte_input&) {
  out().text(" v=");
  out().dec(pressure);
  return pressure;
}

byte_value show_bend(byte_value low, byte_input& in) {
  out().text(" l=x");
  out().hex(low, 2);
  byte_value high = read_track_byte(in);
  out().text(" m=x");
  out().hex(high, 2);
  out().text(" ;bend=");
  out().dec(high * 128 + low - 8192);
  return high;
}

}  // namespace seqlist
