// Repairs MIDI files in process, for the tests: the file written and the changes reported.
#pragma once

#include <vector>

#include "repair/standardize.h"
#include "strict/finding.h"
#include "support/midi_bytes.h"

namespace seqlist::testing {

struct collected_findings : strict::finding_sink {
  void add(strict::finding f) override { all.push_back(std::move(f)); }
  std::vector<strict::finding> all;
};

struct repaired {
  bytes file;
  std::vector<strict::finding> changes;  // in the order of their offsets
};

repaired standardize_bytes(const bytes& file, repair::standardize_options options = {});

}  // namespace seqlist::testing
