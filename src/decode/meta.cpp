#include "decode/formatters.h"

namespace seqlist {

byte_value show_meta(byte_value type, byte_input& in) {
  (void)type;
  byte_value length = read_track_byte(in);
  byte_value last = length;
  for (int i = 0; i < length; ++i) last = read_track_byte(in);
  return last;
}

}  // namespace seqlist
