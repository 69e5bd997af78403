// What ends a rebuild early: a listing line that cannot be read, and the two ways the listing
// itself says that the file ended.
#pragma once

#include <string>

namespace seqlist::rebuild {

// A line that cannot be read or encoded; `where` is a position on it in the listing's view.
struct listing_error {
  const char* where;
  std::string message;
};

// The listing shows a missing byte (ffff or -1) where the listed file ended: the file ends
// there too.
struct file_ended {};

// What the walk read where a track-end line stands, which tells which of the track's bytes the
// listing may not show: none, continuation bytes of a delta time (at the start of a line), or
// the data of a meta event (which are shown only after all of them are read).
enum class read_point { field, delta_time, meta_data };

// A track-end line with more tracks to come: the track ends by count and the event being listed
// is abandoned. `resume` is where the listing goes on, after the line.
struct track_ended {
  read_point where;
  const char* line;
  const char* resume;
};

}  // namespace seqlist::rebuild
