// The fast way through the lines that make up most of a listing: a channel message written
// exactly as seqlist writes it, with no track-end line inside it.
#pragma once

#include "rebuild/build_context.h"

namespace seqlist::rebuild {

// Writes the bytes of the channel message whose line starts at `line` and returns the start of
// the next line; null when the line is not such a line (or is one that the general reader must
// refuse), and nothing is written then.
const char* build_plain_channel_line(build_context& ctx, const char* line, const char* end);

}  // namespace seqlist::rebuild
