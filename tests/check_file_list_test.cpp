#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "check/file_list.h"
#include "support/run_binary.h"

namespace seqlist::check {
namespace {

namespace fs = std::filesystem;

TEST(CheckFileList, MidiNamesByExtensionInAnyCase) {
  const struct {
    const char* name;
    bool midi;
  } cases[] = {
      {"a.mid", true}, {"A.MID", true},     {"b.midi", true},     {"c.Rmi", true},
      {"d.KAR", true}, {"dir/e.mid", true}, {"a.mid.txt", false}, {"mid", false},
      {".mid", false}, {"a.mi", false},     {"a.midx", false},    {"a", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_midi_name(c.name), c.midi) << c.name;
}

// Makes a file of one byte, and the folders above it.
void make_file(const std::string& root, const std::string& relative) {
  fs::path path = fs::path(root) / relative;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << 'x';
}

TEST(CheckFileList, FoldersSearchedInSortedOrderFilesTakenAsGiven) {
  std::string root = testing::scratch_dir() + "/walk";
  for (const char* name : {"songs/b.mid", "songs/A.MID", "songs/notes.txt", "songs/sub/c.kar",
                           "songs/sub/deeper/d.Midi", "songs/z.rmi", "songs/readme", "e.txt"}) {
    make_file(root, name);
  }
  fs::create_directories(fs::path(root) / "songs/folder.mid");
  std::string songs = root + "/songs";
  std::vector<input_file> files = files_to_check({root + "/e.txt", songs, root + "/missing.mid"});
  std::vector<std::string> names;
  for (const input_file& file : files) {
    EXPECT_EQ(file.problem, "") << file.name;
    names.push_back(file.name);
  }
  // Names found in a folder are joined to it with the system's separator.
  const std::vector<std::string> expected{root + "/e.txt",
                                          (fs::path(songs) / "A.MID").string(),
                                          (fs::path(songs) / "b.mid").string(),
                                          (fs::path(songs) / "sub" / "c.kar").string(),
                                          (fs::path(songs) / "sub" / "deeper" / "d.Midi").string(),
                                          (fs::path(songs) / "z.rmi").string(),
                                          root + "/missing.mid"};
  EXPECT_EQ(names, expected);
}

// A folder with no MIDI file below it is a problem of its own, and so is one whose MIDI files
// lie only behind a symbolic link to a folder, which the search does not follow.
TEST(CheckFileList, FolderWithoutMidiFileIsAProblem) {
  std::string root = testing::scratch_dir() + "/no-midi";
  fs::create_directories(root + "/empty");
  make_file(root, "text-only/readme.txt");
  make_file(root, "elsewhere/song.mid");
  std::vector<std::string> folders = {root + "/empty", root + "/text-only"};
#ifndef _WIN32
  fs::create_directories(root + "/linked");
  fs::create_directory_symlink("../elsewhere", root + "/linked/songs");
  folders.push_back(root + "/linked");
#endif
  for (const std::string& folder : folders) {
    std::vector<input_file> files = files_to_check({folder});
    ASSERT_EQ(files.size(), 1u) << folder;
    EXPECT_EQ(files[0].name, folder);
    EXPECT_EQ(files[0].problem, "no MIDI file in " + folder);
  }
}

// Each file's repair goes to its path below the folder given, or to its base name when it was
// given itself; standard input has none.
TEST(CheckFileList, MirroredPathsBelowTheFolderGiven) {
  std::string root = testing::scratch_dir() + "/mirror";
  for (const char* name : {"songs/a/notes.mid", "songs/b/notes.mid", "songs/top.mid", "one.mid"}) {
    make_file(root, name);
  }
  std::vector<input_file> files =
      files_to_check({root + "/songs", root + "/songs/", root + "/one.mid", "-"});
  std::vector<std::string> mirrored;
  for (const input_file& file : files) mirrored.push_back(file.mirrored);
  const std::vector<std::string> expected{(fs::path("a") / "notes.mid").string(),
                                          (fs::path("b") / "notes.mid").string(), "top.mid",
                                          "one.mid", ""};
  EXPECT_EQ(mirrored, expected);
  EXPECT_EQ(files.back().name, "-");
}

// A file named twice, by the same name or another path or link to it, or found in a folder and
// named too, is taken once, where it first comes.
TEST(CheckFileList, FileNamedTwiceIsTakenOnce) {
  std::string root = testing::scratch_dir() + "/twice";
  make_file(root, "songs/a.mid");
  make_file(root, "b.mid");
  std::vector<std::string> arguments = {root + "/b.mid",
                                        root + "/songs",
                                        root + "/songs/../b.mid",
                                        root + "/songs/a.mid",
                                        "-",
                                        root + "/./b.mid",
                                        "-"};
#ifndef _WIN32
  fs::create_symlink("songs/a.mid", root + "/soft.mid");
  arguments.push_back(root + "/soft.mid");
#endif
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)  // Node's file system makes no hard links
  fs::create_hard_link(root + "/b.mid", root + "/hard.mid");
  arguments.push_back(root + "/hard.mid");
#endif
  std::vector<input_file> files = files_to_check(arguments);
  std::vector<std::string> names;
  for (const input_file& file : files) names.push_back(file.name);
  const std::vector<std::string> expected{root + "/b.mid",
                                          (fs::path(root + "/songs") / "a.mid").string(), "-"};
  EXPECT_EQ(names, expected);
}

}  // namespace
}  // namespace seqlist::check
