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

// Runs seqlist with `args` (not including the program name) from the scratch directory, with
// standard input empty and standard output and standard error captured.
command_result run_seqlist(const std::vector<std::string>& args);

// Runs seqbuild the same way, with `input` as its standard input.
command_result run_seqbuild(const std::vector<std::string>& args, const bytes& input = {});

// The scratch directory: this test process's own, removed with all it holds when it ends.
const std::string& scratch_dir();

// A file written into the scratch directory; returns its path.
std::string write_scratch_file(const std::string& name, const bytes& content);

// A whole file's bytes.
std::string read_file(const std::string& path);

// `text` as the command writes it. Its standard output and standard error are text streams:
// on Windows every newline becomes CR LF, and no other byte changes.
std::string as_written(const std::string& text);

}  // namespace seqlist::testing
