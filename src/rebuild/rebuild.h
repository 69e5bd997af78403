// seqbuild's core: from a listing as seqlist writes it (possibly edited) back to the MIDI file.
#pragma once

#include <string>

#include "rebuild/build_context.h"
#include "scan/byte_input.h"
#include "writer/midi_writer.h"

namespace seqlist::rebuild {

// A listing that cannot be rebuilt: the line (from 1) and what is wrong with it.
struct rebuild_error {
  long line;
  std::string message;
};

// Reads the listing from `listing` and writes the file it lists to `store`, telling `watch`
// what it asks for. Raises rebuild_error for a listing it cannot read and writer::store_failure
// when the store refuses bytes.
void rebuild_listing(byte_source& listing, writer::midi_store& store, rebuild_options options,
                     rebuild_watch watch = {});

}  // namespace seqlist::rebuild
