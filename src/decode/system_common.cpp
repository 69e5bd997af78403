/*
 * Prints the data of system common messages; the first byte comes in already read, so only the
 * two-byte form reads from the stream.
 */
#include "decode/formatters.h"

namespace seqlist {

byte_value show_data_byte(byte_value first, byte_input&) {
  out().text(" x");
  out().hex(first, 2);
  return first;
}

byte_value show_two_data_bytes(byte_value first, byte_input& in) {
  show_data_byte(first, in);
  return show_data_byte(read_track_byte(in), in);
}

byte_value show_part_channel(byte_value first, byte_input&) {
  out().text(" c=");
  out().dec(first);
  return first;
}

}  // namespace seqlist
