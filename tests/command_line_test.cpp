// The command line, the file-name line, the usage text and the exit statuses of the command.
#include "driver/command_line.h"

#include <gtest/gtest.h>

#include "support/run_binary.h"

namespace seqlist::testing {
namespace {

// Compared byte for byte with the command's output, so the spaces after "total time" count.
const std::string usage =
    "usage:seqlist [/t or /d] infile.mid\n"
    "      /t : total time          \n"
    "      /d : delta time (default)\n";

TEST(CommandLine, OptionIsJudgedByItsFirstTwoCharacters) {
  struct parse_case {
    std::vector<const char*> argv;
    bool valid;
    int total_mode;
  };
  // An option is looked for only when two arguments follow the program's name. A lone "/t" is
  // therefore a file name, while "/total" passes as "/t" and "/dx" as "/d". The letter's case
  // matters, and a bare "/" has no second character to match.
  const parse_case cases[] = {
      {{"seqlist", "song.mid"}, true, 0},
      {{"seqlist", "/t"}, true, 0},
      {{"seqlist", "/t", "song.mid"}, true, 1},
      {{"seqlist", "/total", "song.mid"}, true, 1},
      {{"seqlist", "/d", "song.mid"}, true, 0},
      {{"seqlist", "/dx", "song.mid"}, true, 0},
      {{"seqlist", "/T", "song.mid"}, false, 0},
      {{"seqlist", "/D", "song.mid"}, false, 0},
      {{"seqlist", "-t", "song.mid"}, false, 0},
      {{"seqlist", "/x", "song.mid"}, false, 0},
      {{"seqlist", "/", "song.mid"}, false, 0},
      {{"seqlist", "song.mid", "extra"}, false, 0},
      {{"seqlist"}, false, 0},
      {{"seqlist", "/t", "a.mid", "b.mid"}, false, 0},
  };
  for (const parse_case& c : cases) {
    // Unlike the argv of main, this array has no null pointer at its end, so the parser must go by
    // the count.
    command_line command = parse_command_line(static_cast<int>(c.argv.size()), c.argv.data());
    EXPECT_EQ(command.valid, c.valid) << c.argv.size() << " " << c.argv.back();
    // For a refused command line the other fields are not checked; the 0 in those rows only fills
    // the place.
    if (!c.valid) continue;
    EXPECT_EQ(command.total_mode, c.total_mode) << c.argv.back();
    EXPECT_STREQ(command.file_name, c.argv.back());
  }
}

TEST(Command, UsageTextAndStatus) {
  // The program's name is not among these arguments, so the empty list stands for the command run
  // alone.
  for (const auto& args :
       std::vector<std::vector<std::string>>{{}, {"/T", "song.mid"}, {"song.mid", "extra"}}) {
    command_result result = run_seqlist(args);
    EXPECT_EQ(result.out, as_written(usage));
    // The usage text goes to standard output even though the status reports a failure.
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 1);
  }
}

TEST(Command, FileThatCannotBeOpened) {
  command_result missing = run_seqlist({"no such file.mid"});
  // The file-name line is printed before the file is opened, so it appears even when opening
  // fails.
  EXPECT_EQ(missing.out, as_written("filename=no such file.mid\nseqlist:can't open\n"));
  EXPECT_EQ(missing.status, 1);
  command_result lone_option = run_seqlist({"/t"});
  EXPECT_EQ(lone_option.out, as_written("filename=/t\nseqlist:can't open\n"));
  EXPECT_EQ(lone_option.status, 1);
}

TEST(Command, ListsAFileInEitherTimeMode) {
  // Two events of two bytes each, which gives the data length of 4. The second has a delta time of
  // 0x60, listed as 96.
  bytes file = midi_file({{0x00, 0xFA, 0x60, 0xFC}});
  std::string path = write_scratch_file("two events.mid", file);
  const std::string chunk = "track 0 data length=4\n        0 start\n";
  command_result delta = run_seqlist({path});
  EXPECT_EQ(delta.out, as_written("filename=" + path + "\n" + header_listing(1, 0) + chunk +
                                  "       96 stop\n---------- track 0 end\n"));
  EXPECT_EQ(delta.status, 0);
  command_result total = run_seqlist({"/total", path});
  // The first event is at 0, so 96 is both the delta and the total time of the second. The
  // expected listings differ only in the mode given to header_listing.
  EXPECT_EQ(total.out, as_written("filename=" + path + "\n" + header_listing(1, 1) + chunk +
                                  "       96 stop\n---------- track 0 end\n"));
  EXPECT_EQ(total.status, 0);
}

TEST(Command, FatalStopEndsWithStatusOne) {
  std::string path = write_scratch_file("not midi.mid", {'R', 'I', 'F', 'X', 0, 0, 0, 0});
  command_result result = run_seqlist({"/d", path});
  // The file opens, so its name is printed, but its first bytes stop the listing before any header
  // line. The status is the same 1 as for a usage error or a missing file; only the text tells
  // them apart.
  EXPECT_EQ(result.out, as_written("filename=" + path + "\nseqlist:this file is not midi file\n"));
  EXPECT_EQ(result.status, 1);
}

}  // namespace
}  // namespace seqlist::testing
