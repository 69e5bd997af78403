// Runs the built seqlist command and captures what it writes, for whole-output tests.
#pragma once

#include <string>
#include <vector>

#include "support/midi_bytes.h"

namespace seqlist::testing {

struct command_result {
  std::string out;  // standard output
  std::string err;  // standard error
  int status;       // exit status, or 128 + signal number
};

// Runs seqlist with `args` (not including the program name) from a scratch directory.
command_result run_seqlist(const std::vector<std::string>& args);

// Runs seqbuild the same way, with `input` as its standard input.
command_result run_seqbuild(const std::vector<std::string>& args, const bytes& input = {});

// The scratch directory the commands run in.
const std::string& scratch_dir();

// The contents of a file, or "" when there is none.
std::string read_file(const std::string& path);

// A file written into the scratch directory; returns its path.
std::string write_scratch_file(const std::string& name, const bytes& content);

}  // namespace seqlist::testing
