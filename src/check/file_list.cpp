/*
 * Builds the list of files in two steps: every argument is first expanded into entries, then
 * entries with a key already seen are dropped. A folder's failure travels as an ordinary entry
 * with its problem set, in the place where the folder was named. The order of the arguments is
 * kept throughout, and sorting happens only within one folder.
 */
#include "check/file_list.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

namespace seqlist::check {
namespace {

namespace fs = std::filesystem;

// Changes ASCII letters only, whatever the locale; the bytes of other characters pass through
// untouched.
std::string lower_case(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// The error code keeps a failed lookup from throwing. A missing name counts as no folder, and its
// fault shows up when it is opened as a file.
bool is_folder(const std::string& name) {
  std::error_code failed;
  return fs::is_directory(fs::path(name), failed);
}

// The MIDI files below `folder`, each with its path below it, sorted by name.
struct found_file {
  std::string name;
  std::string below;
  bool operator<(const found_file& other) const { return name < other.name; }
};

// Appends the MIDI files below `folder`, sorted; an entry with a problem when the search fails
// or finds none.
void add_folder(const std::string& folder, std::vector<input_file>& files) {
  // Gathered apart from `files`, so that the sort below leaves the entries of earlier arguments
  // where they are.
  std::vector<found_file> found;
  std::error_code failed;
  fs::recursive_directory_iterator walk(fs::path(folder), failed);
  // An error ends the walk, but the files found before it are still listed, ahead of the problem
  // entry.
  for (; !failed && walk != fs::recursive_directory_iterator(); walk.increment(failed)) {
    std::error_code ignored;
    const fs::path& path = walk->path();
    // The cheap test of the name comes first. The second one drops folders named like MIDI files
    // and lets links to regular files through.
    if (is_midi_name(path.string()) && walk->is_regular_file(ignored)) {
      // For the folder "songs", the file "songs/a/b.mid" gets "a/b.mid" as its path below.
      found.push_back({path.string(), path.lexically_relative(fs::path(folder)).string()});
    }
  }
  std::sort(found.begin(), found.end());
  // Moving the strings out leaves the number of elements in `found` as it was, which the empty()
  // test below relies on.
  for (found_file& file : found) files.push_back({std::move(file.name), "", std::move(file.below)});
  if (failed) {
    files.push_back({folder, "can't read " + folder + ": " + failed.message(), ""});
  } else if (found.empty()) {
    files.push_back({folder, "no MIDI file in " + folder, ""});
  }
}

input_file named_file(const std::string& name) {
  if (name == standard_input_name) return {name, "", ""};
  return {name, "", fs::path(name).filename().string()};
}

}  // namespace

bool is_midi_name(const std::string& name) {
  // extension() gives the last dot and what follows: "a.b.MID" yields ".mid" here, while a file
  // named just ".mid" has no extension and is refused.
  std::string extension = lower_case(fs::path(name).extension().string());
  return extension == ".mid" || extension == ".midi" || extension == ".rmi" || extension == ".kar";
}

#ifdef _WIN32
std::string same_file_key(const std::string& name) {
  if (name == standard_input_name) return name;
  std::error_code failed;
  fs::path key = fs::weakly_canonical(fs::path(name), failed);
  return failed ? name : key.string();
}
#else
// The device and the inode: one stat, and hard links are the same file too.
std::string same_file_key(const std::string& name) {
  // stat follows symbolic links, so a link gets the key of the file it points to.
  struct stat status;
  if (name == standard_input_name || stat(name.c_str(), &status) != 0) return name;
  return std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino);
}
#endif

std::vector<input_file> files_to_check(const std::vector<std::string>& arguments) {
  std::vector<input_file> named;
  for (const std::string& argument : arguments) {
    if (argument != standard_input_name && is_folder(argument)) {
      add_folder(argument, named);
    } else {
      named.push_back(named_file(argument));
    }
  }
  std::set<std::string> seen;
  std::vector<input_file> files;
  for (input_file& file : named) {
    // insert() reports true only for a new key, so of "a.mid" and "./a.mid" the first spelling is
    // the one kept.
    if (seen.insert(same_file_key(file.name)).second) files.push_back(std::move(file));
  }
  return files;
}

}  // namespace seqlist::check
