// What the command line asks for.
#pragma once

namespace seqlist {

struct command_line {
  bool valid = false;  // false: print the usage text
  int total_mode = 0;  // 1 for the total-time column, 0 for the delta-time column
  const char* file_name = nullptr;
};

// "seqlist [/t or /d] infile.mid": the option is judged by its first two characters; a lone
// argument is always the file name.
command_line parse_command_line(int argc, const char* const* argv);

}  // namespace seqlist
