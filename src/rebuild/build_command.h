// seqbuild's command line: "seqbuild [--keep-lengths | --standard] LISTING OUTPUT".
#pragma once

#include <string>

namespace seqlist::rebuild {

struct build_command {
  enum action { rebuild, show_help, show_version, usage_error };
  action what = usage_error;
  bool keep_lengths = false;
  bool standard = false;  // write a Standard MIDI File, reporting every change
  std::string listing;    // "-" for standard input
  std::string output;     // "-" for standard output
  std::string problem;    // what is wrong, for a usage error
};

// Options may stand anywhere before "--"; "-" alone is a file name.
build_command parse_build_command(int argc, const char* const* argv);

// The text of --help.
extern const char build_usage[];

}  // namespace seqlist::rebuild
