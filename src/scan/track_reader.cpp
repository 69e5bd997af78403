#include "scan/scan.h"

namespace seqlist {

byte_value end_track(byte_input& in, byte_value byte) {
  out().text("---------- track ");
  out().dec(scan.track_no);
  out().line(" end");
  if (++scan.track_no < scan.track_count) {
    if (byte != end_of_input) in.unget();
    throw track_restart{};
  }
  return byte;
}

}  // namespace seqlist
