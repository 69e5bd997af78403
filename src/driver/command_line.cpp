/*
 * Chooses by the argument count first and reads the option's characters only when there are two
 * arguments; anything else keeps the defaults, with valid false.
 */
#include "driver/command_line.h"

namespace seqlist {

command_line parse_command_line(int argc, const char* const* argv) {
  command_line command;
  if (argc == 2) {
    command.valid = true;
    command.file_name = argv[1];
  } else if (argc == 3 && argv[1][0] == '/' && (argv[1][1] == 't' || argv[1][1] == 'd')) {
    command.valid = true;
    // The comparison turns "/t" into 1 and "/d" into 0.
    command.total_mode = argv[1][1] == 't';
    command.file_name = argv[2];
  }
  return command;
}

}  // namespace seqlist
