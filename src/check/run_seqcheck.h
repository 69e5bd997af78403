// The run of the seqcheck command.
#pragma once

#include <cstdio>

namespace seqlist::check {

// Runs seqcheck with the process's arguments, writing the findings and the summary to `out` and
// what prevents a check to `err`. Returns the exit status: 0 when every file is standard, 1 when
// a finding was reported, 2 when a file could not be read or written or for a usage error.
int run_seqcheck(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

}  // namespace seqlist::check
