#include "decode/formatters.h"

namespace seqlist {

byte_value show_control(byte_value number, byte_input& in) {
  (void)number;
  return read_track_byte(in);
}

}  // namespace seqlist
