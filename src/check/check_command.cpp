/*
 * Turns the command line into a check_command without opening or checking a file. Arguments are
 * taken from left to right; each option stores its result in the command, and the rest become
 * paths. Errors are not thrown: fail records the message and sets usage_error, which ends the
 * loop. What depends on the whole line, such as a missing path or the default job count, is
 * settled after the loop, and for help or version not at all.
 */
#include "check/check_command.h"

#include <string_view>
#include <thread>

namespace seqlist::check {

const char check_usage[] =
    "usage: seqcheck [options] FILE...\n"
    "Reports every departure from the Standard MIDI File format in the files given; a folder\n"
    "is searched for .mid, .midi, .rmi and .kar files, and '-' is standard input. Each finding\n"
    "is a line FILE:LINE: SEVERITY: offset N, track T \"NAME\", bar B:B:TTT (M:SS.mmm):\n"
    "MESSAGE [KIND], LINE being the line of seqlist's listing that shows it, the track's name\n"
    "and the place in the music only where known. Exit status: 0 when every file is\n"
    "standard, 1 when one is not, 2 when a file cannot be read or written (or a folder holds\n"
    "no MIDI file) or the command line is wrong.\n"
    "  --json              write JSON Lines instead\n"
    "  --music             report stuck and overlapping notes too\n"
    "  --info              write a line of each file's music: module, length, notes, polyphony,\n"
    "                      tempos\n"
    "  --target MODULE     report what will play wrong on MODULE too (implies --music): gm,\n"
    "                      sc-55, sc-55mk2, sc-88, sc-8850, mu50, mu80, tg100, mt-32\n"
    "  -j, --jobs N        check N files at once (default: one per processor thread)\n"
    "  --errors-only       show no warning; only errors count for the summary and the status\n"
    "  --repair DIR        write each file with findings into DIR as a standard file, in\n"
    "                      the folders below a folder given, never over a file there\n"
    "  --force             with --repair, replace files that stand in DIR already\n"
    "  -h, --help          show this text\n"
    "  -V, --version       show the version\n";

namespace {

// The command line's arguments with a read position.
class argument_list {
 public:
  argument_list(int argc, const char* const* argv) : argc_(argc), argv_(argv) {}
  bool done() const { return next_ >= argc_; }
  // Does not check the end, so done() must be false before each call.
  std::string_view take() { return argv_[next_++]; }

 private:
  int argc_;
  const char* const* argv_;
  // Starts at 1 to pass over the program's name.
  int next_ = 1;
};

// Replaces whatever was asked before, so "-h --bogus" ends as a usage error and not as help.
// Callers must return by themselves afterwards.
void fail(check_command& command, std::string problem) {
  command.what = check_command::usage_error;
  command.problem = std::move(problem);
}

// The value of an option that takes one: after '=' in the same argument, glued to a short
// option, or the next argument. False when there is none.
bool option_value(std::string_view arg, std::string_view name, argument_list& args,
                  std::string& value) {
  if (arg.size() > name.size()) {
    std::string_view rest = arg.substr(name.size());
    // "-j4" and "-j=4" both give "4". "--jobs=" gives an empty value and still returns true, so
    // callers test for empty themselves.
    value = std::string(rest[0] == '=' ? rest.substr(1) : rest);
    return true;
  }
  if (args.done()) return false;
  // The next argument is taken as it stands, even with a leading dash: "--repair --json" names a
  // folder "--json".
  value = std::string(args.take());
  return true;
}

bool is_option(std::string_view arg, std::string_view name, bool glued) {
  if (arg.substr(0, name.size()) != name) return false;
  if (arg.size() == name.size()) return true;
  // The argument is longer than the name here, so the index is in range. Without `glued`,
  // "--jobs4" does not match and ends as an unknown option.
  return glued || arg[name.size()] == '=';
}

// A job count: digits only, 1 or more; 0 when it is not one.
unsigned parse_jobs(const std::string& text) {
  // Six digits at most keep the sum at 999999 or less, so it cannot overflow; a longer text counts
  // as no number.
  if (text.empty() || text.size() > 6) return 0;
  unsigned jobs = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    jobs = jobs * 10 + static_cast<unsigned>(c - '0');
  }
  return jobs;
}

void apply_jobs(std::string_view arg, std::string_view name, argument_list& args,
                check_command& command) {
  std::string value;
  if (!option_value(arg, name, args, value))
    return fail(command, std::string(name) + " needs a number");
  command.jobs = parse_jobs(value);
  // Zero stands for a bad text as well as a literal 0, and both are refused here, which leaves 0
  // free to mean that no count was given.
  if (command.jobs == 0) fail(command, "not a job count: " + value);
}

void apply_target(std::string_view arg, argument_list& args, check_command& command) {
  std::string name;
  if (!option_value(arg, "--target", args, name) || name.empty()) {
    return fail(command, "--target needs a module: " + music::target_names());
  }
  // A null target is an error only here, where a name was given; without the option no lookup
  // takes place.
  command.target = music::find_target(name);
  if (command.target == nullptr) {
    fail(command, "unknown module " + name + "; known: " + music::target_names());
  }
}

void apply_repair(std::string_view arg, argument_list& args, check_command& command) {
  // The value goes straight into the command, so "--repair=" leaves an empty folder name, refused
  // like a missing one.
  if (!option_value(arg, "--repair", args, command.repair_dir) || command.repair_dir.empty()) {
    fail(command, "--repair needs a folder");
  }
}

// Applies one option; false when it is not one.
bool apply_option(std::string_view arg, argument_list& args, check_command& command) {
  // Plain flags are compared whole, so "--json=1" is unknown.
  if (arg == "--json") {
    command.json = true;
  } else if (arg == "--errors-only") {
    command.errors_only = true;
  } else if (arg == "--music") {
    command.music = true;
  } else if (arg == "--info") {
    command.info = true;
  } else if (is_option(arg, "--target", false)) {
    apply_target(arg, args, command);
  } else if (arg == "--force") {
    command.force = true;
  } else if (is_option(arg, "-j", true)) {
    // Any argument that starts with "-j" lands here: "-json" is read as the job count "son" and
    // refused. "--jobs" does not, as its second character is a dash.
    apply_jobs(arg, "-j", args, command);
  } else if (is_option(arg, "--jobs", false)) {
    apply_jobs(arg, "--jobs", args, command);
  } else if (is_option(arg, "--repair", false)) {
    apply_repair(arg, args, command);
  } else if (arg == "-h" || arg == "--help") {
    command.what = check_command::show_help;
  } else if (arg == "-V" || arg == "--version") {
    // Help wins over version in either order: "-h -V" keeps help, and "-V -h" replaces version.
    if (command.what != check_command::show_help) command.what = check_command::show_version;
  } else {
    return false;
  }
  return true;
}

unsigned default_jobs() {
  // The library may return 0 when it cannot tell the number of threads, and a job count must be at
  // least 1.
  unsigned threads = std::thread::hardware_concurrency();
  return threads > 0 ? threads : 1;
}

}  // namespace

check_command parse_check_command(int argc, const char* const* argv) {
  check_command command;
  command.what = check_command::check;
  argument_list args(argc, argv);
  bool options_done = false;
  // Stops at the first error, so the message kept is that of the leftmost bad argument.
  while (!args.done() && command.what != check_command::usage_error) {
    std::string_view arg = args.take();
    if (!options_done && arg == "--") {
      options_done = true;
    } else if (options_done || arg.size() < 2 || arg[0] != '-') {
      // A lone "-" is shorter than two characters and so counts as a path, as does everything
      // after "--", dashes or not.
      command.paths.emplace_back(arg);
    } else if (!apply_option(arg, args, command)) {
      fail(command, "unknown option " + std::string(arg));
    }
  }
  // Help and version need no file, so they leave before the check for paths.
  if (command.what != check_command::check) return command;
  if (command.paths.empty()) fail(command, "no file given");
  if (command.jobs == 0) command.jobs = default_jobs();
  return command;
}

}  // namespace seqlist::check
