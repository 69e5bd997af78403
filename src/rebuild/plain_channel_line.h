// The fast way through the lines that make up most of a listing: channel messages written
// exactly as seqlist writes them, with no track-end line inside them, and the meta and
// exclusive lines among them (plain_system_lines.h), in one run.
#pragma once

#include "rebuild/build_context.h"

namespace seqlist::rebuild {

// Writes the bytes of the run of such lines at the read position and moves past them; false,
// with nothing written, when the line there is not one of them (or is one that the general
// reader must refuse). With a probe, every line of the run is marked, and the line after it.
bool build_plain_channel_lines(build_context& ctx);

}  // namespace seqlist::rebuild
