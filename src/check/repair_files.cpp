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

// A path as one file has it, whatever way it is written; the path itself where that fails.
std::string same_file_key(const std::string& name) {
  std::error_code failed;
  fs::path key = fs::weakly_canonical(fs::path(name), failed);
  return failed ? name : key.string();
}

}  // namespace

std::vector<repair_target> repair_targets(const std::vector<std::string>& names,
                                          const std::string& folder) {
  std::map<std::string, std::string> inputs;  // each input's file, and its name as given
  for (const std::string& name : names) inputs.emplace(same_file_key(name), name);
  std::set<std::string> base_names;
  std::vector<repair_target> targets;
  for (const std::string& name : names) {
    std::string path = (fs::path(folder) / fs::path(name).filename()).string();
    repair_target target{path, ""};
    if (!base_names.insert(fs::path(name).filename().string()).second) {
      target.refusal =
          "will not repair " + name + ": " + path + " is the repair of an earlier input";
    } else if (auto input = inputs.find(same_file_key(path)); input != inputs.end()) {
      target.refusal = "will not write over the input " + input->second;
    }
    targets.push_back(target);
  }
  return targets;
}

std::string write_repair(const strict::file_reading& file, const std::string& target,
                         std::mutex& create_lock, repair::repair_outcome& kept) {
  std::unique_ptr<rebuild::replacement_file> output;
  {
    std::lock_guard<std::mutex> hold(create_lock);
    output = std::make_unique<rebuild::replacement_file>(target);
  }
  if (output->file() == nullptr) return cant("create a file beside", target);
  writer::file_store store(output->file());
  writer::midi_writer writer(store);
  try {
    kept = repair::write_standard(file, writer);
  } catch (const writer::store_failure&) {
    return cant("write", target);
  }
  return output->commit() ? "" : cant("write", target);
}

}  // namespace seqlist::check
