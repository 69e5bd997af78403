// A track's events as kept by the strict reader, written as standard track data.
#pragma once

#include <cstdint>

#include "strict/track_reader.h"
#include "writer/midi_writer.h"

namespace seqlist::repair {

// Writes every event of `events` (not the chunk header) to `out`; with `copy_runs`, runs of
// plain channel events are copied as they stand. Returns the note-ons written, of a velocity
// above 0.
std::int64_t write_events(strict::track_reader& events, writer::midi_writer& out, bool copy_runs);

}  // namespace seqlist::repair
