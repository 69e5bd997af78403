#include "check/file_list.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace seqlist::check {
namespace {

namespace fs = std::filesystem;

std::string lower_case(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

bool is_folder(const std::string& name) {
  std::error_code failed;
  return fs::is_directory(fs::path(name), failed);
}

// Appends the MIDI files below `folder`, sorted; an entry with a problem when the search fails.
void add_folder(const std::string& folder, std::vector<input_file>& files) {
  std::vector<std::string> found;
  std::error_code failed;
  fs::recursive_directory_iterator walk(fs::path(folder), failed);
  for (; !failed && walk != fs::recursive_directory_iterator(); walk.increment(failed)) {
    std::error_code ignored;
    const std::string name = walk->path().string();
    if (is_midi_name(name) && walk->is_regular_file(ignored)) found.push_back(name);
  }
  std::sort(found.begin(), found.end());
  for (std::string& name : found) files.push_back({std::move(name), ""});
  if (failed) files.push_back({folder, "can't read " + folder + ": " + failed.message()});
}

}  // namespace

bool is_midi_name(const std::string& name) {
  std::string extension = lower_case(fs::path(name).extension().string());
  return extension == ".mid" || extension == ".midi" || extension == ".rmi" || extension == ".kar";
}

std::vector<input_file> files_to_check(const std::vector<std::string>& arguments) {
  std::vector<input_file> files;
  for (const std::string& argument : arguments) {
    if (is_folder(argument)) {
      add_folder(argument, files);
    } else {
      files.push_back({argument, ""});
    }
  }
  return files;
}

}  // namespace seqlist::check
