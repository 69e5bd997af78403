// seqbuild --standard: the listing rebuilt, then repaired into a Standard MIDI File, with every
// change placed on the listing line it concerns.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scan/byte_input.h"
#include "strict/finding.h"
#include "writer/midi_writer.h"

namespace seqlist::rebuild {

// A change the repair made, with the listing line (from 1) that shows what it concerns.
struct located_change {
  long line;
  strict::finding change;
  // Where it stands in the music, "bar 12:3:000 (0:21.400)"; empty where it has no tick.
  std::string place = "";
};

// Opens the listing from its start; called once, again when the listing shows a length of 128
// or more as one byte (to rebuild it with that byte as listed), and once more when there are
// changes to place on their lines.
using listing_opener = std::function<std::unique_ptr<byte_source>()>;

// Rebuilds the listing as a Standard MIDI File into `store` and returns the changes, in the
// order of their lines. Refuses no listing that rebuild_listing accepts; raises rebuild_error
// for one it refuses, and writer::store_failure when the store refuses bytes.
std::vector<located_change> rebuild_standard(const listing_opener& open_listing,
                                             writer::midi_store& store);

}  // namespace seqlist::rebuild
