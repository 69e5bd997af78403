// The run of the seqlist command: command line, file, listing, exit status.
#pragma once

#include <cstdio>

namespace seqlist {

// Runs the command with the process's arguments, listing to `listing_out`; the one message
// that cannot go there, "seqlist:can't write", goes to `error_out`. Returns the exit status.
int run_seqlist(int argc, const char* const* argv, std::FILE* listing_out, std::FILE* error_out);

}  // namespace seqlist
