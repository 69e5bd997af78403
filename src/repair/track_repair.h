// The events of one track chunk, read as strict readers read them and written as a standard
// track's data.
#pragma once

#include <cstdint>

#include "repair/counted_input.h"
#include "strict/finding.h"
#include "writer/midi_writer.h"

namespace seqlist::repair {

using strict::finding;
using strict::finding_kind;
using strict::finding_sink;

struct track_place {
  std::int64_t number;     // from 0, as the listing counts track chunks
  std::int64_t offset;     // of the chunk's ID
  std::uint32_t declared;  // the chunk's length field
};

// Reads the track's data from `in`, which stands after its chunk header, up to its declared
// length or the end of the file, and writes the repaired data (not the chunk header) to `out`.
// With `copy_runs`, runs of plain channel events are copied as they stand.
void repair_track(counted_input& in, const track_place& track, writer::midi_writer& out,
                  finding_sink& changes, bool copy_runs);

}  // namespace seqlist::repair
