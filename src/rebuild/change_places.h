// Where each change of seqbuild --standard stands in the music: the bar, beat and time of its
// tick, read from the rebuilt file's tempo and time-signature events.
#pragma once

#include <vector>

#include "rebuild/standard_rebuild.h"
#include "writer/midi_writer.h"

namespace seqlist::rebuild {

// Fills the place of each of `changes` that lies at a tick of a track of `file`.
void place_in_music(const writer::memory_store& file, std::vector<located_change>& changes);

}  // namespace seqlist::rebuild
