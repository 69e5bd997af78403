// One event line of a track: the time column, the status or running status, and the fields
// that hold the event's bytes.
#pragma once

#include "rebuild/build_context.h"

namespace seqlist::rebuild {

// Reads the event line at the read position and writes its bytes. False when the listing ends
// there, which ends the walk. Raises track_ended at a track-end line that abandons the event,
// file_ended at a missing byte and listing_error at a line it cannot read.
bool build_event_line(build_context& ctx);

}  // namespace seqlist::rebuild
