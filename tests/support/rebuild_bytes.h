// Rebuilds MIDI files from listings in process, for the tests.
#pragma once

#include <string>

#include "scan/byte_input.h"
#include "support/midi_bytes.h"

namespace seqlist::testing {

struct rebuilt {
  bool ok = false;
  bytes file;
  long line = 0;        // where the listing could not be read
  std::string message;  // what was wrong there
};

// Rebuilds the listing that `source` gives, or says where and why it cannot.
rebuilt rebuild_from(byte_source& source, bool keep_lengths);
rebuilt rebuild_listing(const std::string& listing, bool keep_lengths);

// Lists `file`, rebuilds it from its listing and lists the result: what a rebuild must keep.
struct round_trip {
  listing first;
  rebuilt rebuild;
  listing again;
};
round_trip list_rebuild_list(const bytes& file, int total_mode, bool keep_lengths);

}  // namespace seqlist::testing
