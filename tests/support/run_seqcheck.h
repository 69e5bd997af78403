// Runs the built seqcheck command, and the small files its tests check.
#pragma once

#include <string>
#include <vector>

#include "support/midi_bytes.h"
#include "support/run_binary.h"

namespace seqlist::testing {

// Runs seqcheck with `args` from the scratch directory, as run_seqbuild runs seqbuild, with
// `input` as its standard input.
command_result run_seqcheck(const std::vector<std::string>& args, const bytes& input = {});

namespace check_files {

// A standard one-track file: a note on and off, and the end of the track.
bytes standard();
// Only a warning: running status continued after a meta event (at offset 31, track 0).
bytes running_status_after_meta();
// An error: the second of two tracks declares 256 bytes and holds 11 (offset 33, track 1).
bytes long_last_track();

}  // namespace check_files
}  // namespace seqlist::testing
