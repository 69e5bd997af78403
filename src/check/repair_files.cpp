/*
 * Chooses where each repair goes, then writes repairs one file at a time. repair_targets goes
 * through the whole list of inputs and returns one entry for each, in the same order, so that one
 * index serves both lists. write_repair makes the folders, fills a replacement file and commits it
 * as its last step. Failures come back as text, and an empty string means that nothing went wrong.
 */
#include "check/repair_files.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <system_error>

#include "check/problem_text.h"
#include "rebuild/output_file.h"
#include "repair/standardize.h"
#include "writer/midi_writer.h"

namespace seqlist::check {
namespace {

namespace fs = std::filesystem;

// True when something stands at `path`, a dangling symbolic link too.
bool stands(const std::string& path) {
  // symlink_status looks at the link itself rather than at what it points to, and the error code
  // keeps a failed lookup from throwing.
  std::error_code failed;
  return fs::exists(fs::symlink_status(fs::path(path), failed));
}

// Why the repair of `name` may not be written to `path`; "" when it may.
std::string refusal_of(const std::string& name, const std::string& path, bool force,
                       std::set<std::string>& targets,
                       const std::map<std::string, std::string>& inputs) {
  std::string key = same_file_key(path);
  // The key is claimed here even when a test below refuses the path, so a second input with the
  // same target is told of the earlier one.
  if (!targets.insert(key).second) {
    return "will not repair " + name + ": " + path + " is the repair of an earlier input";
  }
  // `force` is not asked here: it lets a repair replace an older file, but not an input.
  if (auto input = inputs.find(key); input != inputs.end()) {
    return "will not write over the input " + input->second;
  }
  if (!force && stands(path)) {
    return "will not replace " + path + ", which this run did not write (--force replaces it)";
  }
  return "";
}

// Makes the folders that `target` goes in; returns why that failed, or "".
std::string make_folders_for(const std::string& target) {
  fs::path folder = fs::path(target).parent_path();
  std::error_code failed;
  // A bare file name has an empty parent and needs no folder. An error left in `failed` by this
  // test does no harm, as create_directories sets it anew.
  if (folder.empty() || fs::is_directory(folder, failed)) return "";
  fs::create_directories(folder, failed);
  return failed ? "can't create " + folder.string() + ": " + failed.message() : "";
}

}  // namespace

std::vector<repair_target> repair_targets(const std::vector<input_file>& files,
                                          const std::string& folder, bool force) {
  std::map<std::string, std::string> inputs;  // each input's file, and its name as given
  // All inputs are entered before the first target is judged, so that a target is also refused
  // when it is an input further down the list. Of two names for one file, emplace keeps the first.
  for (const input_file& file : files) inputs.emplace(same_file_key(file.name), file.name);
  std::set<std::string> targets;
  std::vector<repair_target> chosen;
  for (const input_file& file : files) {
    // An entry is added here too, since leaving one out would shift the targets of the inputs
    // after it.
    if (file.mirrored.empty()) {  // standard input, or a folder that gave no file
      bool from_stdin = file.name == standard_input_name;
      chosen.push_back({"", from_stdin
                                ? "will not repair standard input: it has no name to write it under"
                                : ""});
      continue;
    }
    std::string path = (fs::path(folder) / fs::path(file.mirrored)).string();
    chosen.push_back({path, refusal_of(file.name, path, force, targets, inputs)});
  }
  return chosen;
}

std::string write_repair(const strict::file_reading& file, const std::string& target,
                         std::mutex& create_lock, repair::repair_outcome& kept) {
  // Declared outside the block so that it outlives the lock, which is let go before the slower
  // writing begins.
  std::unique_ptr<rebuild::replacement_file> output;
  {
    std::lock_guard<std::mutex> hold(create_lock);
    std::string problem = make_folders_for(target);
    if (!problem.empty()) return problem;
    output = std::make_unique<rebuild::replacement_file>(target);
  }
  if (output->file() == nullptr) return cant("create a file beside", target);
  writer::file_store store(output->file());
  writer::midi_writer writer(store);
  try {
    kept = repair::write_standard(file, writer);
  } catch (const writer::store_failure&) {
    // Returning before commit leaves the target as it was, and `kept` is not assigned.
    return cant("write", target);
  }
  return output->commit() ? "" : cant("write", target);
}

}  // namespace seqlist::check
