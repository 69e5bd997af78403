/*
 * Resets the scan state, then lists the header before the tracks, whose walk needs the track
 * count.
 */
#include "scan/listing.h"

#include "scan/fatal_stop.h"
#include "scan/header_reader.h"
#include "scan/scan.h"
#include "scan/track_walker.h"

namespace seqlist {

int list_file(byte_input& in, output_sink& sink, int total_mode) {
  begin_listing(sink);
  int status = 0;
  try {
    read_header(in, total_mode);
    walk_tracks(in, total_mode);
  } catch (const fatal_stop& stop) {
    sink.line(stop.message());
    status = 1;
  }
  // Also reached after a fatal stop, so its message gets written.
  sink.flush();
  return status;
}

}  // namespace seqlist
