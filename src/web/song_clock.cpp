/*
 * Chains the songs in time: ending one sets the start of the next, so songs must end in order
 * before later ones are timed.
 */
#include "web/song_clock.h"

#include <algorithm>

namespace seqlist::web {

song_clock::song_clock(std::uint16_t format, std::uint16_t division, std::size_t track_count)
    : per_track_(format == 2),
      maps_(per_track_ ? std::max<std::size_t>(track_count, 1) : 1, music::time_map(division)),
      starts_(maps_.size(), 0.0) {}

void song_clock::end_song(std::size_t song, std::uint64_t tick) {
  if (song + 1 < starts_.size()) starts_[song + 1] = seconds(song, tick);
}

}  // namespace seqlist::web
