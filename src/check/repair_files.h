// --repair: each file with findings written into a folder as seqbuild --standard writes it from
// the file's listing, with the changes made, placed on the listing's lines.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "check/check_file.h"

namespace seqlist::check {

struct repair_result {
  std::string problem;       // why the repair could not be written; empty otherwise
  std::string not_repaired;  // why the file's listing gives no file to write, as for a file
                             // that is no MIDI file at all; empty otherwise
  std::vector<located_finding> changes;  // the first changes reported, in the listing's order
  long not_kept = 0;                     // changes reported beyond those
};

// Which inputs are the first of their base name: the only ones repaired, since each would be
// written to the same file in the folder.
std::vector<bool> first_of_base_name(const std::vector<std::string>& names);

// Where the repair of `name` goes: the folder joined with the file's base name.
std::string repaired_path(const std::string& folder, const std::string& name);

// Lists `name` into memory, rebuilds the listing as a standard file into repaired_path(folder,
// name), which is replaced whole or left as it was, and returns the changes (without warnings
// under errors_only). Refuses to write over the input itself. Runs under `listing_lock`, which
// also guards what the process shares while a file is created.
repair_result repair_file(const std::string& name, const std::string& folder,
                          const check_options& options, std::mutex& listing_lock);

}  // namespace seqlist::check
