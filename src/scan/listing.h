// The listing's entry point: one whole listing of one input, from a fresh scan state.
#pragma once

#include "scan/byte_input.h"
#include "scan/output_sink.h"

namespace seqlist {

// Lists the header and every track of `in` to `sink` and flushes it. Returns 0 after a
// complete listing, 1 after a fatal stop, whose message line then ends the listing. A listing
// can run any number of times in one process with the same output as a fresh run. Raises
// write_failure when the sink cannot be written.
int list_file(byte_input& in, output_sink& sink, int total_mode);

}  // namespace seqlist
