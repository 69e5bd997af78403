#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/run_seqcheck.h"

namespace seqlist::check {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing::run_seqcheck;
using testing::write_scratch_file;

std::string as_text(const testing::bytes& file) {
  return std::string(file.begin(), file.end());
}

bool exists(const std::string& relative) {
  return fs::exists(testing::scratch_dir() + "/" + relative);
}

// True when some line of `out` starts with `start` and holds `part`.
bool has_line(const std::string& out, const std::string& start, const std::string& part) {
  for (std::size_t at = 0; at < out.size();) {
    std::size_t end = out.find('\n', at);
    std::string line = out.substr(at, end - at);
    if (line.rfind(start, 0) == 0 && line.find(part) != std::string::npos) return true;
    at = end == std::string::npos ? out.size() : end + 1;
  }
  return false;
}

TEST(CheckRepair, WritesOnlyFilesWithFindingsWhichThenCheckClean) {
  fs::create_directories(testing::scratch_dir() + "/in");
  write_scratch_file("in/std.mid", testing::check_files::standard());
  std::string long_path =
      write_scratch_file("in/long.mid", testing::check_files::long_last_track());
  write_scratch_file("in/rs.mid", testing::check_files::running_status_after_meta());
  testing::command_result run =
      run_seqcheck({"--repair", "out/new", "in/std.mid", "in/long.mid", "in/rs.mid"});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_FALSE(exists("out/new/std.mid"));
  EXPECT_TRUE(
      has_line(run.out, "in/long.mid:", ": repaired: offset 33, track 1: declares 256 bytes"));
  EXPECT_TRUE(has_line(run.out, "in/long.mid:", "[track-length]"));
  EXPECT_TRUE(has_line(run.out, "in/rs.mid:", "[running-status]"));
  EXPECT_EQ(read_file(long_path), as_text(testing::check_files::long_last_track()));

  testing::bytes track =
      testing::track_chunk({0x00, 0x90, 0x3C, 0x40, 0x60, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00});
  EXPECT_EQ(read_file(testing::scratch_dir() + "/out/new/long.mid"),
            as_text(testing::concat({testing::header_chunk(2), track, track})));
  testing::command_result again = run_seqcheck({"out/new/long.mid", "out/new/rs.mid"});
  EXPECT_EQ(again.out, testing::as_written(
                           "files checked: 2, standard: 2, with findings: 0, unreadable: 0\n"));
  EXPECT_EQ(again.status, 0);
}

// The repair reads the file itself, so it keeps what the file's listing cannot show: here a
// track after stray bytes that the listing stops at.
TEST(CheckRepair, KeepsWhatTheListingCannotShow) {
  const testing::bytes track =
      testing::track_chunk({0x00, 0x90, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00});
  const testing::bytes with_stray =
      testing::concat({testing::header_chunk(1), {'x', 'f', 0x01, 0x07}, track});
  fs::create_directories(testing::scratch_dir() + "/xf");
  write_scratch_file("xf/song.mid", with_stray);
  testing::command_result run = run_seqcheck({"--repair", "xf-out", "xf/song.mid"});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_TRUE(has_line(
      run.out, "xf/song.mid:", ": repaired: offset 14: 4 bytes before the first track: dropped"));
  EXPECT_EQ(read_file(testing::scratch_dir() + "/xf-out/song.mid"),
            as_text(testing::concat({testing::header_chunk(1), track})));
}

TEST(CheckRepair, NeverWritesOverAnInput) {
  fs::create_directories(testing::scratch_dir() + "/self");
  std::string path = write_scratch_file("self/long.mid", testing::check_files::long_last_track());
  for (const char* folder : {"self", "./self/"}) {
    testing::command_result run = run_seqcheck({"--repair", folder, "self/long.mid"});
    EXPECT_EQ(run.status, 2) << folder;
    EXPECT_EQ(run.err,
              testing::as_written("seqcheck: will not write over the input self/long.mid\n"));
    EXPECT_EQ(read_file(path), as_text(testing::check_files::long_last_track()));
  }
  // Nor over another input that stands where a repair would go.
  fs::create_directories(testing::scratch_dir() + "/other");
  std::string other = write_scratch_file("other/long.mid", testing::check_files::standard());
  testing::command_result run =
      run_seqcheck({"--repair", "other", "self/long.mid", "other/long.mid"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            testing::as_written("seqcheck: will not write over the input other/long.mid\n"));
  EXPECT_EQ(read_file(other), as_text(testing::check_files::standard()));
}

TEST(CheckRepair, SecondInputOfTheSameBaseNameIsNotRepaired) {
  fs::create_directories(testing::scratch_dir() + "/one");
  fs::create_directories(testing::scratch_dir() + "/two");
  write_scratch_file("one/x.mid", testing::check_files::long_last_track());
  write_scratch_file("two/x.mid", testing::check_files::running_status_after_meta());
  testing::command_result run = run_seqcheck({"--repair", "same", "one/x.mid", "two/x.mid"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("seqcheck: will not repair two/x.mid: "), std::string::npos) << run.err;
  EXPECT_TRUE(has_line(run.out, "one/x.mid:", ": repaired: "));
  EXPECT_FALSE(has_line(run.out, "two/x.mid:", ": repaired: "));
  testing::command_result repaired = run_seqcheck({"same/x.mid"});
  EXPECT_EQ(repaired.status, 0) << repaired.out;
}

}  // namespace
}  // namespace seqlist::check
