#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/run_seqcheck.h"
#include "support/skip_on_wasm.h"
#include "support/skip_on_windows.h"

namespace seqlist::check {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing::run_seqcheck;
using testing::write_scratch_file;

std::string as_text(const testing::bytes& file) {
  return std::string(file.begin(), file.end());
}

testing::bytes as_text_bytes(const std::string& text) {
  return testing::bytes(text.begin(), text.end());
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

// A path as a JSON string holds it: the system's separator may be a backslash.
std::string in_json(const std::string& path) {
  std::string text;
  for (char c : path) text += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return text;
}

// After a file's changes, what its repair kept of the music and what it dropped: a line, and a
// record under --json, shown under --errors-only too, since a loss is never a mere warning.
TEST(CheckRepair, TellsWhatTheRepairKeptAndDropped) {
  const testing::bytes notes =
      testing::track_chunk({0x00, 0x90, 0x3C, 0x40, 0x60, 0x3C, 0x00, 0x00, 0x3E, 0x40, 0x60, 0x3E,
                            0x00, 0x00, 0xFF, 0x2F, 0x00});
  const testing::bytes end = testing::track_chunk({0x00, 0xFF, 0x2F, 0x00});
  fs::create_directories(testing::scratch_dir() + "/kept");
  write_scratch_file("kept/gap.mid",
                     testing::concat({testing::header_chunk(2), notes, {0, 0, 0x12}, end}));
  write_scratch_file(
      "kept/both.mid",
      testing::concat({testing::header_chunk(2), notes, {1, 2, 3}, end, testing::bytes(9, 0)}));
  // The folder joined with the name, with the system's separator.
  const std::string gap = (fs::path("kept-out") / "gap.mid").string();
  const std::string both = (fs::path("kept-out") / "both.mid").string();
  const struct {
    std::vector<std::string> args;
    std::string line;
  } cases[] = {
      {{"--repair", "kept-out", "kept/gap.mid"},
       "kept/gap.mid: kept 2 note-ons in 2 tracks; dropped 3 bytes between tracks 0 and 1; "
       "written to " +
           gap},
      {{"--errors-only", "--repair", "kept-out", "kept/both.mid"},
       "kept/both.mid: kept 2 note-ons in 2 tracks; dropped 3 bytes between tracks 0 and 1; 9 "
       "zero bytes after the last track, which make no whole chunk; written to " +
           both},
      {{"--json", "--force", "--repair", "kept-out", "kept/gap.mid"},
       "{\"type\":\"kept\",\"file\":\"kept/gap.mid\",\"written\":\"" + in_json(gap) +
           "\",\"tracks\":2,\"counted\":2,\"notes\":2,\"dropped\":[\"3 bytes between tracks 0 "
           "and 1\"]}"},
  };
  for (const auto& c : cases) {
    testing::command_result run = run_seqcheck(c.args);
    EXPECT_TRUE(has_line(run.out, c.line, "")) << run.out << run.err;
  }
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

// Files found in a folder go to their paths below it in the repair folder, so that files of
// one name in two subfolders are both repaired; each repair checks clean.
TEST(CheckRepair, MirrorsTheFoldersGiven) {
  fs::create_directories(testing::scratch_dir() + "/songs/a");
  fs::create_directories(testing::scratch_dir() + "/songs/b");
  write_scratch_file("songs/a/notes.mid", testing::check_files::long_last_track());
  write_scratch_file("songs/b/notes.mid", testing::check_files::running_status_after_meta());
  write_scratch_file("songs/fine.mid", testing::check_files::standard());
  testing::command_result run = run_seqcheck({"--repair", "mirrored", "songs"});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(exists("mirrored/a/notes.mid"));
  EXPECT_TRUE(exists("mirrored/b/notes.mid"));
  EXPECT_FALSE(exists("mirrored/fine.mid"));
  testing::command_result again = run_seqcheck({"mirrored"});
  EXPECT_EQ(again.status, 0) << again.out;
  EXPECT_EQ(again.out, testing::as_written(
                           "files checked: 2, standard: 2, with findings: 0, unreadable: 0\n"));
}

// A file that stands where a repair goes before the run, which this run did not write, is
// refused with exit status 2 and left as it was, in text and in JSON; --force replaces it.
TEST(CheckRepair, NeverReplacesAFileThisRunDidNotWrite) {
  fs::create_directories(testing::scratch_dir() + "/mine");
  write_scratch_file("mine/song.mid", as_text_bytes("a file of the user's"));
  fs::create_directories(testing::scratch_dir() + "/new");
  write_scratch_file("new/song.mid", testing::check_files::long_last_track());
  // The folder joined with the name, with the system's separator, and as a JSON string holds it.
  const std::string target = (fs::path("mine") / "song.mid").string();
  const std::string target_in_json = in_json(target);
  const std::string refusal =
      "will not replace " + target + ", which this run did not write (--force replaces it)";
  const std::string refusal_in_json =
      "will not replace " + target_in_json + ", which this run did not write (--force replaces it)";
  testing::command_result text = run_seqcheck({"--repair", "mine", "new/song.mid"});
  EXPECT_EQ(text.status, 2);
  EXPECT_EQ(text.err, testing::as_written("seqcheck: " + refusal + "\n"));
  EXPECT_FALSE(has_line(text.out, "new/song.mid:", ": repaired: "));
  testing::command_result json = run_seqcheck({"--json", "--repair", "mine", "new/song.mid"});
  EXPECT_EQ(json.status, 2);
  EXPECT_TRUE(has_line(json.out,
                       "{\"type\":\"repair_failed\",\"file\":\"new/song.mid\",\"target\":\"" +
                           target_in_json + "\",\"reason\":\"" + refusal_in_json + "\"}",
                       ""))
      << json.out;
  EXPECT_EQ(read_file(testing::scratch_dir() + "/mine/song.mid"), "a file of the user's");

  testing::command_result forced =
      run_seqcheck({"--json", "--force", "--repair", "mine", "new/song.mid"});
  EXPECT_EQ(forced.status, 1) << forced.err;
  EXPECT_TRUE(has_line(forced.out, "{\"type\":\"repaired\",\"file\":\"new/song.mid\"",
                       ",\"written\":\"" + target_in_json + "\"}"))
      << forced.out;
  EXPECT_EQ(run_seqcheck({"mine/song.mid"}).status, 0);
}

// A file name that is not UTF-8 (Latin-1 here) keeps its bytes in every JSON record of it, and
// the repair's record names the file written the same way.
TEST(CheckRepair, JsonRecordsOfANameThatIsNotUtf8) {
  SEQLIST_SKIP_ON_WINDOWS("the byte 0xE9 is no character in some ANSI code pages");
  SEQLIST_SKIP_ON_WASM("Node's file system takes file names as UTF-8, where 0xE9 is none");
  write_scratch_file("caf\xe9.mid", testing::check_files::long_last_track());
  testing::command_result run = run_seqcheck({"--json", "--repair", "latin", "caf\xe9.mid"});
  EXPECT_EQ(run.status, 1) << run.err;
  const std::string name = "\"file\":\"caf\\u00e9.mid\",\"file_base64\":\"Y2Fm6S5taWQ=\"";
  for (const char* type : {"finding", "file", "repaired"}) {
    EXPECT_TRUE(has_line(run.out, std::string("{\"type\":\"") + type + "\"," + name, ""))
        << type << "\n"
        << run.out;
  }
  EXPECT_TRUE(has_line(
      run.out, "{\"type\":\"repaired\",",
      ",\"written\":\"latin/caf\\u00e9.mid\",\"written_base64\":\"bGF0aW4vY2Fm6S5taWQ=\"}"))
      << run.out;
  EXPECT_TRUE(exists("latin/caf\xe9.mid"));
}

}  // namespace
}  // namespace seqlist::check
