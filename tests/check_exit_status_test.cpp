/*
 * Runs seqcheck as a command on small files written to the scratch folder and compares its exit
 * status, standard output and standard error. The status is 0 when nothing is reported, 1 when
 * there are findings, and 2 when a file can't be read as MIDI or the arguments are wrong. Each
 * test writes the scratch files it uses, so none depends on another having run first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_seqcheck.h"

namespace seqlist::check {
namespace {

using testing::run_seqcheck;
using testing::write_scratch_file;

// Status 2 outranks 1: with error.mid and missing.mid together the findings are still printed, but
// the status is 2. A warning alone gives 1, and 0 once --errors-only leaves it out.
TEST(CheckExitStatus, ByWhatTheFilesHold) {
  write_scratch_file("standard.mid", testing::check_files::standard());
  write_scratch_file("warning.mid", testing::check_files::running_status_after_meta());
  write_scratch_file("error.mid", testing::check_files::long_last_track());
  write_scratch_file("text.mid", {'j', 'u', 's', 't', ' ', 't', 'e', 'x', 't'});
  const struct {
    std::vector<std::string> args;
    int status;
    bool output;  // anything on standard output
    std::string err;
  } cases[] = {
      {{"standard.mid"}, 0, false, ""},
      {{"warning.mid"}, 1, true, ""},
      {{"--errors-only", "warning.mid"}, 0, false, ""},
      {{"error.mid"}, 1, true, ""},
      {{"--errors-only", "error.mid", "warning.mid"}, 1, true, ""},
      {{"text.mid"}, 2, false, "seqcheck: text.mid: not a MIDI file\n"},
      {{"missing.mid"}, 2, false, "seqcheck: can't open missing.mid: No such file or directory\n"},
      {{"error.mid", "missing.mid"},
       2,
       true,
       "seqcheck: can't open missing.mid: No such file or directory\n"},
      {{"--bogus", "standard.mid"}, 2, false, "seqcheck: unknown option --bogus\n"},
      {{}, 2, false, "seqcheck: no file given\n"},
      {{"-j", "none", "standard.mid"}, 2, false, "seqcheck: not a job count: none\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.empty() ? "(none)" : c.args.back());
    testing::command_result result = run_seqcheck(c.args);
    EXPECT_EQ(result.status, c.status);
    // Only whether there is output is compared here; its text is printed when the check fails.
    EXPECT_EQ(!result.out.empty(), c.output) << result.out;
    std::string err = testing::as_written(c.err);
    // Only the start of standard error is compared, so more text may follow the message, and a row
    // with an empty err sets no condition on it.
    EXPECT_EQ(result.err.substr(0, err.size()), err);
  }
}

// Bytes that hold no chunk ID past their first megabyte are only looked through, not held; where
// a header stands after them after all, the file is read again from its start.
TEST(CheckExitStatus, AHeaderPastAMegabyteOfOtherBytesIsFound) {
  // The size has to stay above a megabyte (1048576 bytes), or the input would no longer reach the
  // case this test is for. The parentheses ask for 1500000 copies of 'x'; braces would make a list
  // of two values.
  const testing::bytes junk(1500000, 'x');
  write_scratch_file("junk.mid", junk);
  write_scratch_file("junk-then-midi.mid",
                     testing::concat({junk, testing::check_files::standard()}));
  testing::command_result none = run_seqcheck({"junk.mid"});
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.err, testing::as_written("seqcheck: junk.mid: not a MIDI file\n"));
  testing::command_result late = run_seqcheck({"junk-then-midi.mid"});
  // The file is readable once the header is found, so the status is 1, for the finding about the
  // bytes before it, and not 2.
  EXPECT_EQ(late.status, 1) << late.err;
  EXPECT_NE(late.out.find("offset 0: 1500000 bytes before the header chunk [not-midi]"),
            std::string::npos)
      << late.out;
}

TEST(CheckExitStatus, ErrorsOnlyLeavesWarningsOut) {
  write_scratch_file("warning.mid", testing::check_files::running_status_after_meta());
  write_scratch_file("error.mid", testing::check_files::long_last_track());
  testing::command_result all = run_seqcheck({"warning.mid", "error.mid"});
  testing::command_result errors = run_seqcheck({"--errors-only", "warning.mid", "error.mid"});
  EXPECT_NE(all.out.find("warning.mid:13: warning: "), std::string::npos);
  // This search also matches the name warning.mid, so with --errors-only the file must not be
  // mentioned at all.
  EXPECT_EQ(errors.out.find("warning"), std::string::npos);
  EXPECT_NE(errors.out.find("error.mid:15: error: "), std::string::npos);
}

TEST(CheckExitStatus, HelpAndVersion) {
  testing::command_result help = run_seqcheck({"--help"});
  EXPECT_EQ(help.status, 0);
  // rfind with position 0 can match only at the very start, so this tests that the help begins
  // with the usage line.
  EXPECT_EQ(help.out.rfind("usage: seqcheck [options] FILE...", 0), 0u);
  testing::command_result version = run_seqcheck({"--version"});
  EXPECT_EQ(version.status, 0);
  // The three pieces are joined at compile time, so SEQLIST_VERSION has to be defined as a string
  // literal.
  EXPECT_EQ(version.out, testing::as_written("seqcheck " SEQLIST_VERSION "\n"));
}

// The sample holds one Roland message in two packets, with a wrong checksum: two warnings, which
// --errors-only passes over.
TEST(CheckExitStatus, SampleHasTwoWarnings) {
  const std::string shipped = SEQLIST_SOURCE_DIR "/samples/sample.mid";
  testing::command_result result = run_seqcheck({shipped});
  EXPECT_EQ(result.out,
            testing::as_written(shipped +
                                ":22: warning: offset 138, track 0 \"seqlist sample\", bar 1:1:000 "
                                "(0:00.000): Roland checksum 0A, not 32 "
                                "[roland-checksum]\n" +
                                shipped +
                                ":23: warning: offset 146, track 0 \"seqlist sample\", bar 1:1:010 "
                                "(0:00.010): F7 packet continuing the exclusive "
                                "message before it [exclusive-packet]\n"
                                "files checked: 1, standard: 0, with findings: 1, unreadable: 0\n"
                                "exclusive-packet: 1 (warning)\n"
                                "roland-checksum: 1 (warning)\n"));
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 1);
  testing::command_result errors_only = run_seqcheck({"--errors-only", shipped});
  // With both warnings left out, the summary lines are not printed either.
  EXPECT_EQ(errors_only.out, "");
  EXPECT_EQ(errors_only.status, 0);
}

}  // namespace
}  // namespace seqlist::check
