#include "decode/formatters.h"

namespace seqlist {

byte_value show_sysex(byte_value length, byte_input& in) {
  byte_value last = length;
  for (int i = 0; i < length; ++i) last = read_track_byte(in);
  return last;
}

byte_value show_f7(byte_value length, byte_input& in) {
  return show_sysex(length, in);
}

}  // namespace seqlist
