// The music of a file the strict reader has read: its tracks side by side in the order of time,
// the music's findings added to the file's, every finding inside a track placed in the music,
// and the file record's module, duration, notes, polyphony and tempos.
#pragma once

#include "check/check_file.h"
#include "check/finding_tally.h"
#include "strict/file_reading.h"

namespace seqlist::check {

// Reads the music where it is wanted: for the file record, for the music check, or to place a
// finding inside a track.
void read_file_music(const strict::file_reading& file, const check_options& options,
                     finding_tally& tally, file_report& report);

}  // namespace seqlist::check
