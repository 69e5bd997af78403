// --repair: each file with findings written into a folder as a Standard MIDI File, repaired from
// its own bytes by the same account of each construct that found its findings.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "check/file_list.h"
#include "repair/standardize.h"

namespace seqlist::check {

// Where an input's repair goes, the folder joined with its mirrored path, or why it is not
// repaired.
struct repair_target {
  std::string path;     // empty where the input has no name to write it under
  std::string refusal;  // empty when the repair may be written to `path`
};

// The target of each of `files`, decided before anything is written. A repair never goes to a
// file that is one of the inputs, nor where an earlier input's repair goes, nor (unless `force`)
// over a file that stands there already, which this run did not write.
std::vector<repair_target> repair_targets(const std::vector<input_file>& files,
                                          const std::string& folder, bool force);

// Writes the repair of the file read as `file` into `target`, which is replaced whole or left
// as it was, making the folders it goes in, and tells `kept` what it wrote; returns why it could
// not be written, or "". The file is created under `create_lock`, which guards what the process
// shares while it does that.
std::string write_repair(const strict::file_reading& file, const std::string& target,
                         std::mutex& create_lock, repair::repair_outcome& kept);

}  // namespace seqlist::check
