// The run of the seqbuild command.
#pragma once

#include <cstdio>

namespace seqlist::rebuild {

// Runs seqbuild with the process's arguments and standard streams; returns the exit status:
// 0 after a rebuild, 1 when the listing cannot be read or a file cannot be written, 2 for a
// usage error.
int run_seqbuild(int argc, const char* const* argv, std::FILE* in, std::FILE* out, std::FILE* err);

}  // namespace seqlist::rebuild
