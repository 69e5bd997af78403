// The events of the file a listing rebuilds to, in the order of time over all tracks, each with
// the listing line that wrote it, so that the music is told by the page's own line numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "strict/event.h"
#include "strict/file_reading.h"
#include "web/line_spans.h"
#include "web/song_clock.h"
#include "writer/midi_writer.h"

namespace seqlist::web {

// The lines of `size` bytes of listing: its newlines, and a last line without one.
long listing_line_count(const char* listing, std::size_t size);

// The file that the `size` bytes of listing at `data` rebuild to (as seqbuild, with
// --keep-lengths when `keep_lengths`), and where each line wrote. Throws rebuild::rebuild_error
// for a listing that seqbuild refuses.
struct rebuilt_listing {
  rebuilt_listing(const std::uint8_t* data, std::size_t size, bool keep_lengths);
  // The listing's lines, counted over its bytes, which only what has a value for every line
  // needs.
  long line_count() const;
  const std::uint8_t* listing;
  std::size_t listing_size;
  writer::memory_store store;
  line_start_recorder lines;
};

// What a walk over the events takes: `event(track, e, line, clock)` for each event, the clock's
// map of its song holding every tempo and meter up to it, and `track_end(track, tick, clock)`
// after a track's last event.
class listing_visitor {
 public:
  virtual ~listing_visitor() = default;
  // Before the first event: the header's division.
  virtual void start(std::uint16_t) {}
  virtual void event(std::int64_t track, const strict::event& e, long line,
                     const song_clock& clock) = 0;
  virtual void track_end(std::int64_t, std::uint64_t, const song_clock&) {}
};

// Walks the rebuilt file's events as the strict reader keeps them, escape packets (status 0xF7)
// included, song by song (see song_clock), each in the order of its ticks, the lower track
// first at one tick, then file order. Returns the songs' clock.
song_clock walk_events(const rebuilt_listing& listing, listing_visitor& visit);

}  // namespace seqlist::web
