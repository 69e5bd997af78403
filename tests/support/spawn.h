// Starting the built program, on each platform in its own way.
#pragma once

#include <string>
#include <vector>

namespace seqlist::testing {

// The built commands, as paths that stay valid in any working directory.
const std::string& seqlist_binary();
const std::string& seqbuild_binary();

// Runs `program` with `args` in the directory `dir`, standard input from the file `in` (empty
// when `in` is ""), standard output into the file `out` and standard error into the file `err`.
// Returns the exit status, or 128 + the signal number when a signal ended it.
int run_to_files(const std::string& program, const std::vector<std::string>& args,
                 const std::string& dir, const std::string& in, const std::string& out,
                 const std::string& err);

}  // namespace seqlist::testing
