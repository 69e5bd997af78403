// The track-end lines, which the walk prints whenever it reads a byte past a track's declared
// length: at the start of a line or inside an event line.
#pragma once

#include "rebuild/build_context.h"

namespace seqlist::rebuild {

// Takes the track-end lines that stand where the walk read a byte. The first after a chunk
// line ends that track; while tracks remain it abandons the event (raising track_ended), and
// after the last track the lines only mark bytes past its end, which stay in the event.
// Returns how many it took.
int take_track_ends_here(build_context& ctx, line_reader& r, read_point where);
inline int take_track_ends(build_context& ctx, line_reader& r, read_point where) {
  return r.at('-') ? take_track_ends_here(ctx, r, where) : 0;
}

// Ends the track being written: in the default mode its length field gets the count of its
// bytes.
void close_track(build_context& ctx);

// Ends a track that a track-end line ended by count: under --keep-lengths the bytes the listing
// did not show are written as stand-ins up to its declared length.
void close_abandoned_track(build_context& ctx, const track_ended& end);

// Under --keep-lengths, how many bytes the delta time read after `run` track-end lines at the
// start of a line took (each line stands for one of its bytes read past the count, and the
// track may hold more of them before its end); 0 when the lines tell nothing.
std::int64_t delta_bytes_read(const build_context& ctx, int run);

}  // namespace seqlist::rebuild
