// --repair: each file with findings written into a folder as a Standard MIDI File, repaired from
// its own bytes by the same account of each construct that found its findings.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "repair/standardize.h"

namespace seqlist::check {

// Where an input's repair goes, the folder joined with its base name, or why it is not repaired.
struct repair_target {
  std::string path;
  std::string refusal;  // empty when the repair may be written to `path`
};

// The target of each of `names`. Only the first input of a base name is repaired, since each
// would go to the same file, and never to a file that is one of the inputs.
std::vector<repair_target> repair_targets(const std::vector<std::string>& names,
                                          const std::string& folder);

// Writes the repair of the file read as `file` into `target`, which is replaced whole or left
// as it was, telling `kept` what it wrote; returns why it could not be written, or "". The file
// is created under `create_lock`, which guards what the process shares while it does that.
std::string write_repair(const strict::file_reading& file, const std::string& target,
                         std::mutex& create_lock, repair::repair_outcome& kept);

}  // namespace seqlist::check
