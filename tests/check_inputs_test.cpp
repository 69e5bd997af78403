// The inputs seqcheck takes besides files by name: standard input as "-", a file named twice,
// and a folder that holds no MIDI file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/run_seqcheck.h"

namespace seqlist::check {
namespace {

namespace fs = std::filesystem;
using testing::as_written;
using testing::run_seqcheck;
using testing::write_scratch_file;

// Standard input is checked as the same bytes by name are, under the name "-"; it has no name
// to repair it under, which --repair says, in text and in JSON.
TEST(CheckInputs, StandardInputIsCheckedUnderTheNameDash) {
  const testing::bytes file = testing::check_files::long_last_track();
  write_scratch_file("named.mid", file);
  testing::command_result named = run_seqcheck({"named.mid"});
  testing::command_result piped = run_seqcheck({"-"}, file);
  EXPECT_EQ(piped.status, 1) << piped.err;
  std::string expected = named.out;
  for (std::size_t at = expected.find("named.mid"); at != std::string::npos;
       at = expected.find("named.mid", at)) {
    expected.replace(at, 9, "-");
  }
  EXPECT_EQ(piped.out, expected);
  testing::command_result repair = run_seqcheck({"--json", "--repair", "out", "-"}, file);
  EXPECT_EQ(repair.status, 2);
  EXPECT_EQ(repair.err, as_written("seqcheck: will not repair standard input: it has no name to "
                                   "write it under\n"));
  EXPECT_NE(repair.out.find("{\"type\":\"repair_failed\",\"file\":\"-\",\"target\":null,"),
            std::string::npos)
      << repair.out;
}

// A file named twice, by one path or two, or as standard input twice, is checked once.
TEST(CheckInputs, FileNamedTwiceIsCheckedOnce) {
  fs::create_directories(testing::scratch_dir() + "/dup");
  write_scratch_file("dup/long.mid", testing::check_files::long_last_track());
  testing::command_result run =
      run_seqcheck({"dup/long.mid", "dup/../dup/long.mid", "dup", "./dup/long.mid"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, as_written("dup/long.mid:15: error: offset 33, track 1: declares 256 bytes, "
                                "holds 11 [track-length]\n"
                                "files checked: 1, standard: 0, with findings: 1, unreadable: 0\n"
                                "track-length: 1 (error)\n"));
  testing::command_result twice = run_seqcheck({"-", "-"}, testing::check_files::standard());
  EXPECT_EQ(twice.status, 0);
  EXPECT_EQ(twice.out, "");
}

// A folder with no MIDI file below it is said so, with exit status 2, in text and in JSON.
TEST(CheckInputs, FolderWithoutMidiFile) {
  fs::create_directories(testing::scratch_dir() + "/nothing/here");
  write_scratch_file("nothing/here/notes.txt", testing::check_files::standard());
  testing::command_result text = run_seqcheck({"nothing"});
  EXPECT_EQ(text.status, 2);
  EXPECT_EQ(text.err, as_written("seqcheck: no MIDI file in nothing\n"));
  testing::command_result json = run_seqcheck({"--json", "nothing"});
  EXPECT_EQ(json.status, 2);
  EXPECT_EQ(json.out.rfind(as_written("{\"type\":\"file\",\"file\":\"nothing\",\"errors\":0,"
                                      "\"warnings\":0,\"standard\":false,\"not_shown\":0,"
                                      "\"module\":null,\"duration\":null,\"notes\":null,"
                                      "\"polyphony\":null,\"bpm_min\":null,\"bpm_max\":null,"
                                      "\"problem\":\"no MIDI file in nothing\"}\n"),
                           0),
            0u)
      << json.out;
}

}  // namespace
}  // namespace seqlist::check
