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

TEST(CheckFileList, EmptyFolderGivesNoFile) {
  std::string empty = testing::scratch_dir() + "/empty-folder";
  fs::create_directories(empty);
  EXPECT_TRUE(files_to_check({empty}).empty());
}

}  // namespace
}  // namespace seqlist::check
