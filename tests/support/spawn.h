// Starting the built program, on each platform in its own way.
#pragma once

#include <string>
#include <vector>

namespace seqlist::testing {

// The built seqlist command, as a path that stays valid in any working directory.
const std::string& seqlist_binary();

// Runs `program` with `args` in the directory `dir`, standard input empty, standard output
// into the file `out` and standard error into the file `err`. Returns the exit status, or
// 128 + the signal number when a signal ended it.
int run_to_files(const std::string& program, const std::vector<std::string>& args,
                 const std::string& dir, const std::string& out, const std::string& err);

}  // namespace seqlist::testing
