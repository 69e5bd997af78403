// seqcheck's command line: "seqcheck [options] FILE...".
#pragma once

#include <string>
#include <vector>

#include "music/targets.h"

namespace seqlist::check {

struct check_command {
  enum action { check, show_help, show_version, usage_error };
  action what = usage_error;
  bool json = false;         // JSON Lines instead of text lines
  bool errors_only = false;  // warnings are neither printed nor counted
  bool music = false;        // the music's faults too: stuck and overlapping notes
  bool info = false;         // a line of each file's music: module, length, notes, tempos
  const music::target* target = nullptr;  // the module to check for; implies music
  unsigned jobs = 0;                      // files checked at once; 0 until parsed
  std::string repair_dir;                 // where repaired files go; empty for none
  bool force = false;                     // a repair may replace a file that this run did not write
  std::vector<std::string> paths;
  std::string problem;  // what is wrong, for a usage error
};

// Options may stand anywhere before "--"; "-j N", "-jN", "--jobs N" and "--jobs=N" all work, and
// so do "--repair DIR" and "--repair=DIR". Without -j, as many jobs as the machine has threads.
// "-" alone is a file name: standard input.
check_command parse_check_command(int argc, const char* const* argv);

// The text of --help.
extern const char check_usage[];

}  // namespace seqlist::check
