#include "scan/scan.h"

namespace seqlist {

byte_value read_track_byte(byte_input& in) {
  byte_value byte = static_cast<byte_value>(in.get());
  if (++scan.track_bytes <= scan.chunk_len) return byte;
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
