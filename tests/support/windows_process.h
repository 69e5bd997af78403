// Starting the built program on Windows with its standard output connected in the ways a
// user's may be: a file, a handle it may not write to, no handle at all, or a pipe whose
// reader goes away.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "support/run_binary.h"

namespace seqlist::testing {

enum class output_to { file, read_only_file, no_handle, pipe };

struct windows_run {
  std::vector<std::string> args;
  output_to output = output_to::file;
  std::size_t pipe_bytes = 0;  // with output_to::pipe: what the reader takes before it leaves
};

// Runs seqlist from the scratch directory as `run` says, standard input empty. `out` holds
// what the command wrote to a file or what the pipe's reader took.
command_result run_seqlist_windows(const windows_run& run);

}  // namespace seqlist::testing
