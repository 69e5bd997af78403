// Lists the optional RIFF wrapper and the header chunk, and sets the track count.
#pragma once

#include "scan/byte_input.h"

namespace seqlist {

// Leaves `in` at the first byte after the header body. Raises fatal_stop on a short read or
// when no header chunk is where one is due.
void read_header(byte_input& in, int total_mode);

}  // namespace seqlist
