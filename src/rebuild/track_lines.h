// The tracks: each chunk line, the track's event lines and its end.
#pragma once

#include "rebuild/build_context.h"

namespace seqlist::rebuild {

// Reads every track up to the end of the listing, or to the line of a fatal stop after one.
void build_tracks(build_context& ctx);

}  // namespace seqlist::rebuild
