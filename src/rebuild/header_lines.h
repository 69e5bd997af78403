// The lines before the first track: the file name, the RIFF wrapper and the header chunk.
#pragma once

#include "rebuild/build_context.h"

namespace seqlist::rebuild {

// Reads them and writes the wrapper's and the header chunk's bytes; sets the time mode and the
// track count. False when the listing stops before the tracks.
bool build_header(build_context& ctx);

// Fills in a wrapped file's sizes in the default mode, once everything is written.
void finish_wrapper(build_context& ctx);

}  // namespace seqlist::rebuild
