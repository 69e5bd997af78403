// Walks the track chunks and lists every event, one line each.
#pragma once

#include "scan/byte_input.h"

namespace seqlist {

// Returns when the input ends where the walk checks for it; raises fatal_stop on a missing or
// foreign chunk header.
void walk_tracks(byte_input& in, int total_mode);

}  // namespace seqlist
