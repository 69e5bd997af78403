/*
 * Reads the arguments in one pass, setting flags and collecting file names, and judges the
 * combination only afterwards. Help or version therefore wins over conflicting options or a wrong
 * number of files, but an unknown option ends the parse at once, even after --help.
 */
#include "rebuild/build_command.h"

#include <string_view>
#include <vector>

namespace seqlist::rebuild {

const char build_usage[] =
    "usage: seqbuild [--keep-lengths | --standard] LISTING OUTPUT\n"
    "Rebuilds the MIDI file that a listing of seqlist shows; LISTING or OUTPUT may be '-'.\n"
    "  -k, --keep-lengths  write every length as the listing shows it (default: computed\n"
    "                      from the data written)\n"
    "  -s, --standard      repair the file into a Standard MIDI File and report each\n"
    "                      change on standard error, with the listing line it concerns\n"
    "  -h, --help          show this text\n"
    "  -V, --version       show the version\n";

namespace {

// Applies one option; false when it is not one.
bool apply_option(std::string_view arg, build_command& command) {
  // The whole argument is compared, so joined short options such as "-ks" are not split and count
  // as unknown.
  if (arg == "-k" || arg == "--keep-lengths") {
    command.keep_lengths = true;
  } else if (arg == "-s" || arg == "--standard") {
    command.standard = true;
  } else if (arg == "-h" || arg == "--help") {
    command.what = build_command::show_help;
  } else if (arg == "-V" || arg == "--version") {
    // Help outranks version in either order: "-h -V" keeps help here, and "-V -h" overwrites
    // version above.
    if (command.what != build_command::show_help) command.what = build_command::show_version;
  } else {
    return false;
  }
  return true;
}

}  // namespace

build_command parse_build_command(int argc, const char* const* argv) {
  build_command command;
  command.what = build_command::rebuild;
  std::vector<std::string> files;
  bool options_done = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (!options_done && arg == "--") {
      // Only the first "--" is taken as the end of the options; a second one is a file name.
      options_done = true;
    } else if (options_done || arg.size() < 2 || arg[0] != '-') {
      // The size test lets a lone "-" through as a file name, and an empty argument too.
      files.emplace_back(arg);
    } else if (!apply_option(arg, command)) {
      command.what = build_command::usage_error;
      command.problem = "unknown option " + std::string(arg);
      return command;
    }
  }
  if (command.what != build_command::rebuild) return command;
  if (command.keep_lengths && command.standard) {
    command.what = build_command::usage_error;
    command.problem = "--keep-lengths and --standard exclude each other";
    return command;
  }
  if (files.size() != 2) {
    command.what = build_command::usage_error;
    command.problem =
        files.size() < 2 ? "a listing and an output file are needed" : "too many arguments";
    return command;
  }
  // Reached only for a valid rebuild; the earlier returns leave both names unset.
  command.listing = files[0];
  command.output = files[1];
  return command;
}

}  // namespace seqlist::rebuild
