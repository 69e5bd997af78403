#include "scan/scan.h"

namespace seqlist {
namespace {

// Prints the track-end line for a byte past the current track's declared length; while tracks
// remain, gives the byte back to the stream and restarts the walk, else returns the byte.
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

}  // namespace

byte_value read_track_byte_counted(byte_input& in) {
  scan.track_bytes += static_cast<std::int64_t>(in.close_window());
  byte_value byte = static_cast<byte_value>(in.get());
  if (++scan.track_bytes > scan.chunk_len) return end_track(in, byte);
  in.open_window(scan.chunk_len - scan.track_bytes);
  return byte;
}

}  // namespace seqlist
