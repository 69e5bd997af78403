// The seqbuild command as users run it: its options and exit statuses, files and standard
// streams, and what it leaves behind when a listing cannot be read.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "sample/sample_midi.h"
#include "support/run_binary.h"
#include "support/skip_on_windows.h"

namespace seqlist::testing {
namespace {

std::string sample_listing() {
  return read_file(std::string(SEQLIST_SOURCE_DIR) + "/samples/sample.lst");
}

bytes as_bytes(const std::string& text) {
  return bytes(text.begin(), text.end());
}

std::string as_text(const bytes& b) {
  return std::string(b.begin(), b.end());
}

// The names in the scratch directory that the rebuild may have left: hidden temporary files.
std::vector<std::string> leftovers() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(scratch_dir())) {
    std::string name = entry.path().filename().string();
    if (name.rfind(".seqbuild-", 0) == 0) names.push_back(name);
  }
  return names;
}

TEST(SeqbuildCommand, UsageErrorsExitWithStatus2) {
  const std::vector<std::vector<std::string>> bad = {{},
                                                     {"only-one"},
                                                     {"a", "b", "c"},
                                                     {"--keep", "a", "b"},
                                                     {"-x", "a", "b"},
                                                     {"--standard", "--keep-lengths", "a", "b"},
                                                     {"-k", "-s", "a", "b"}};
  for (const auto& args : bad) {
    command_result result = run_seqbuild(args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("usage: seqbuild [--keep-lengths | --standard] LISTING OUTPUT"),
              std::string::npos);
  }
}

TEST(SeqbuildCommand, HelpAndVersion) {
  command_result help = run_seqbuild({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind(
                as_written("usage: seqbuild [--keep-lengths | --standard] LISTING OUTPUT\n"), 0),
            0u);
  EXPECT_NE(help.out.find("-s, --standard"), std::string::npos);
  command_result version = run_seqbuild({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, as_written("seqbuild " SEQLIST_VERSION "\n"));
}

TEST(SeqbuildCommand, RebuildsFromFilesAndStandardStreams) {
  std::string listing = write_scratch_file("sample.lst", as_bytes(sample_listing()));
  std::string expected = as_text(sample::sample_midi());
  for (const char* keep : {"--keep-lengths", "-k", "--"}) {
    command_result to_file = run_seqbuild({keep, listing, "out.mid"});
    EXPECT_EQ(to_file.status, 0) << to_file.err;
    EXPECT_EQ(read_file(scratch_dir() + "/out.mid"), expected);
  }
  command_result piped = run_seqbuild({"-", "-"}, as_bytes(sample_listing()));
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(piped.out, expected);
}

TEST(SeqbuildCommand, BadListingLeavesTheOutputUntouched) {
  write_scratch_file("kept.mid", as_bytes("old contents"));
  std::string listing = sample_listing();
  listing.replace(listing.find("ch=0 ----- k=x40"), 16, "ch=5 ----- k=x40");
  command_result result = run_seqbuild({"-", "kept.mid"}, as_bytes(listing));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, as_written("seqbuild:41: no message on this channel for running status "
                                   "to continue\n"));
  EXPECT_EQ(read_file(scratch_dir() + "/kept.mid"), "old contents");
  EXPECT_TRUE(leftovers().empty());
}

TEST(SeqbuildCommand, DeviceIsWrittenInPlaceNotReplaced) {
  SEQLIST_SKIP_ON_WINDOWS("no /dev/null; NUL is not a name the file system shows");
  std::string listing = write_scratch_file("sample.lst", as_bytes(sample_listing()));
  command_result result = run_seqbuild({listing, "/dev/null"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_FALSE(std::filesystem::is_regular_file("/dev/null"));
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

TEST(SeqbuildCommand, FilesThatCannotBeOpened) {
  command_result missing = run_seqbuild({"no-such.lst", "out.mid"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err.rfind("seqbuild: can't open no-such.lst: ", 0), 0u) << missing.err;
  command_result no_folder =
      run_seqbuild({"-", "no-such-folder/out.mid"}, as_bytes(sample_listing()));
  EXPECT_EQ(no_folder.status, 1);
  EXPECT_EQ(no_folder.err.rfind("seqbuild: can't create a file beside no-such-folder/out.mid", 0),
            0u)
      << no_folder.err;
}

// An OUTPUT that is the listing, by the same name, another path, a hard link or a symbolic
// link, or the file standard input reads, is a usage error: the listing stays as it was.
TEST(SeqbuildCommand, OutputThatIsTheListingIsRefused) {
  namespace fs = std::filesystem;
  const std::string listing = sample_listing();
  write_scratch_file("edited.lst", as_bytes(listing));
  std::vector<std::vector<std::string>> runs = {{"-s", "edited.lst", "edited.lst"},
                                                {"edited.lst", "./edited.lst"}};
#ifndef __EMSCRIPTEN__  // Node's file system makes no hard links
  fs::remove(scratch_dir() + "/linked.lst");
  fs::create_hard_link(scratch_dir() + "/edited.lst", scratch_dir() + "/linked.lst");
  runs.push_back({"-k", "edited.lst", "linked.lst"});
#endif
#ifndef _WIN32
  fs::remove(scratch_dir() + "/symbolic.lst");
  fs::create_symlink("edited.lst", scratch_dir() + "/symbolic.lst");
  runs.push_back({"symbolic.lst", "edited.lst"});
#endif
  for (const std::vector<std::string>& args : runs) {
    command_result result = run_seqbuild(args);
    EXPECT_EQ(result.status, 2) << args[args.size() - 2];
    EXPECT_EQ(result.err, as_written("seqbuild: will not write over the listing: " + args.back() +
                                     " is " + args[args.size() - 2] + "\n"));
    EXPECT_EQ(read_file(scratch_dir() + "/edited.lst"), listing);
  }
#ifndef __EMSCRIPTEN__  // under Node, standard input has no device and inode of a file
  command_result from_stdin = run_seqbuild({"-", "stdin"}, as_bytes(listing));
  EXPECT_EQ(from_stdin.status, 2);
  EXPECT_EQ(from_stdin.err,
            as_written("seqbuild: will not write over the listing: stdin is standard input\n"));
  EXPECT_EQ(read_file(scratch_dir() + "/stdin"), listing);
#endif
  EXPECT_TRUE(leftovers().empty());
}

// The listing exactly as the command wrote it, line ends of the platform included, read back
// from standard input.
TEST(SeqbuildCommand, RebuildsWhatSeqlistWrote) {
  std::string midi = write_scratch_file("written.mid", sample::sample_midi());
  for (const char* mode : {"/d", "/t"}) {
    command_result listing = run_seqlist({mode, "written.mid"});
    ASSERT_EQ(listing.status, 0);
    command_result rebuilt = run_seqbuild({"-k", "-", "rebuilt.mid"}, as_bytes(listing.out));
    EXPECT_EQ(rebuilt.status, 0) << rebuilt.err;
    EXPECT_EQ(read_file(scratch_dir() + "/rebuilt.mid"), as_text(sample::sample_midi()));
  }
}

TEST(SeqbuildCommand, BothLengthOptionsAreAUsageError) {
  command_result result = run_seqbuild({"-s", "-k", "a.lst", "b.mid"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err.rfind(as_written("seqbuild: --keep-lengths and --standard exclude each "
                                        "other\n"),
                             0),
            0u)
      << result.err;
}

// The sample's listing with its last track claiming 256 bytes: --standard writes the track's
// true length and tells so on the chunk line, from a file or from standard input, to a file or
// to standard output, with exit status 0. The repaired file's listing repairs to itself, with
// no message.
TEST(SeqbuildCommand, StandardReportsEachChangeOnItsLine) {
  std::string listing = sample_listing();
  std::size_t chunk = listing.find("track 2 data length=100\n");
  ASSERT_NE(chunk, std::string::npos);
  listing.replace(chunk, 23, "track 2 data length=256");
  long chunk_line =
      1 + static_cast<long>(std::count(listing.begin(), listing.begin() + chunk, '\n'));
  std::string message = "seqbuild:" + std::to_string(chunk_line) +
                        ": track 2 declares 256 bytes, holds 100: length written as 100 "
                        "[track-length]\n";
  std::string path = write_scratch_file("long.lst", as_bytes(listing));
  command_result from_file = run_seqbuild({"--standard", path, "fixed.mid"});
  EXPECT_EQ(from_file.status, 0) << from_file.err;
  EXPECT_NE(from_file.err.find(as_written(message)), std::string::npos) << from_file.err;
  // A change at a tick of a track names its bar and time: the sample's Roland checksum, at
  // tick 10 of 480 a quarter note at 120 beats a minute.
  EXPECT_NE(from_file.err.find(as_written("seqbuild:22: bar 1:1:000 (0:00.000): Roland checksum "
                                          "0A, not 32: written as 32 [roland-checksum]\n")),
            std::string::npos)
      << from_file.err;
  std::string fixed = read_file(scratch_dir() + "/fixed.mid");
  command_result piped = run_seqbuild({"-s", "-", "-"}, as_bytes(listing));
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(piped.err, from_file.err);
  EXPECT_EQ(piped.out, fixed);
  // Every message has the form seqbuild:LINE: [PLACE: ]WHAT: CHANGE [KIND].
  std::string err = piped.err;
  for (std::size_t at = 0, end; (end = err.find('\n', at)) != std::string::npos; at = end + 1) {
    std::string line = err.substr(at, end - at);
    EXPECT_EQ(line.rfind("seqbuild:", 0), 0u) << line;
    EXPECT_NE(line.find(": ", 9), std::string::npos) << line;
    EXPECT_EQ(line.back() == '\r' ? line[line.size() - 2] : line.back(), ']') << line;
  }
  write_scratch_file("fixed-copy.mid", as_bytes(fixed));
  command_result relisted = run_seqlist({"fixed-copy.mid"});
  command_result again = run_seqbuild({"-s", "-", "-"}, as_bytes(relisted.out));
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.err, "");
  EXPECT_EQ(again.out, fixed);
}

}  // namespace
}  // namespace seqlist::testing
