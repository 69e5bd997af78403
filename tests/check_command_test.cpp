/*
 * Runs argument lists through parse_check_command without starting the program and compares the
 * command that comes back. Each row passes through parse, which supplies the program name that
 * main would receive first. One table holds lists that ask for a check and compares options and
 * paths; the other holds help, version and mistakes, where the action and the problem text are
 * compared.
 */
#include "check/check_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace seqlist::check {
namespace {

// Takes the list by value because it inserts the program name at the front. Unlike main's argv,
// the array has no null pointer after the last argument, so only the count marks its end.
check_command parse(std::vector<const char*> args) {
  args.insert(args.begin(), "seqcheck");
  return parse_check_command(static_cast<int>(args.size()), args.data());
}

// Options may follow files, "--" turns all that comes after it into paths, and a lone "-" is a
// path too.
TEST(CheckCommand, OptionsAndFiles) {
  const struct {
    std::vector<const char*> args;
    bool json;
    bool errors_only;
    unsigned jobs;  // 0: the default
    std::string repair_dir;
    std::vector<std::string> paths;
    bool force = false;
  } cases[] = {
      {{"a.mid"}, false, false, 0, "", {"a.mid"}},
      {{"--json", "a.mid", "b"}, true, false, 0, "", {"a.mid", "b"}},
      {{"a.mid", "--errors-only"}, false, true, 0, "", {"a.mid"}},
      {{"-j", "4", "a.mid"}, false, false, 4, "", {"a.mid"}},
      {{"-j12", "a.mid"}, false, false, 12, "", {"a.mid"}},
      {{"--jobs", "3", "a.mid"}, false, false, 3, "", {"a.mid"}},
      {{"--jobs=2", "a.mid"}, false, false, 2, "", {"a.mid"}},
      {{"--repair", "out", "a.mid"}, false, false, 0, "out", {"a.mid"}},
      {{"--repair=out dir", "a.mid"}, false, false, 0, "out dir", {"a.mid"}},
      {{"--", "--json", "-j"}, false, false, 0, "", {"--json", "-j"}},
      {{"-", "a.mid"}, false, false, 0, "", {"-", "a.mid"}},
      {{"--force", "--repair", "out", "a.mid"}, false, false, 0, "out", {"a.mid"}, true},
  };
  for (const auto& c : cases) {
    check_command command = parse(c.args);
    SCOPED_TRACE(c.args.front());
    ASSERT_EQ(command.what, check_command::check) << command.problem;
    EXPECT_EQ(command.json, c.json);
    EXPECT_EQ(command.errors_only, c.errors_only);
    // The default job count is not fixed here; the check below only requires at least one.
    if (c.jobs != 0) {
      EXPECT_EQ(command.jobs, c.jobs);
    }
    EXPECT_GE(command.jobs, 1u);
    EXPECT_EQ(command.repair_dir, c.repair_dir);
    EXPECT_EQ(command.paths, c.paths);
    EXPECT_EQ(command.force, c.force);
  }
}

// Help wins even when -V comes before it. An empty value, as in "--repair=", counts as missing,
// and "--jobsx" is an unknown option, not --jobs with the value x.
TEST(CheckCommand, HelpVersionAndMistakes) {
  const struct {
    std::vector<const char*> args;
    check_command::action what;
    std::string problem;
  } cases[] = {
      {{"--help"}, check_command::show_help, ""},
      {{"-h", "a.mid"}, check_command::show_help, ""},
      {{"--version"}, check_command::show_version, ""},
      {{"-V", "--help"}, check_command::show_help, ""},
      {{}, check_command::usage_error, "no file given"},
      {{"--json"}, check_command::usage_error, "no file given"},
      {{"--bogus", "a.mid"}, check_command::usage_error, "unknown option --bogus"},
      {{"-j", "0", "a.mid"}, check_command::usage_error, "not a job count: 0"},
      {{"-j", "x", "a.mid"}, check_command::usage_error, "not a job count: x"},
      {{"--jobs=-1", "a.mid"}, check_command::usage_error, "not a job count: -1"},
      {{"a.mid", "-j"}, check_command::usage_error, "-j needs a number"},
      {{"a.mid", "--repair"}, check_command::usage_error, "--repair needs a folder"},
      {{"--repair=", "a.mid"}, check_command::usage_error, "--repair needs a folder"},
      {{"--jobsx", "a.mid"}, check_command::usage_error, "unknown option --jobsx"},
  };
  for (const auto& c : cases) {
    check_command command = parse(c.args);
    // One row has no arguments, and front() on an empty vector is undefined.
    SCOPED_TRACE(c.args.empty() ? "(none)" : c.args.front());
    EXPECT_EQ(command.what, c.what);
    EXPECT_EQ(command.problem, c.problem);
  }
}

}  // namespace
}  // namespace seqlist::check
