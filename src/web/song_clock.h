// The time of the songs of a file: the tracks of a format 0 or 1 file are one song, with one
// tempo map; each track of a format 2 file is a song of its own, with its own map, and the songs
// play one after another, each from where the one before it ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "music/time_map.h"
#include "strict/event.h"

namespace seqlist::web {

class song_clock {
 public:
  song_clock(std::uint16_t format, std::uint16_t division, std::size_t track_count);

  bool songs_per_track() const { return per_track_; }
  std::size_t song_count() const { return maps_.size(); }
  // The song that `track` plays in, from 0.
  std::size_t song_of(std::int64_t track) const {
    return per_track_ ? static_cast<std::size_t>(track) : 0;
  }
  const music::time_map& map(std::size_t song) const { return maps_[song]; }

  // Takes an event of `song` into its map, in the order of their ticks.
  void add(std::size_t song, const strict::event& e) { maps_[song].add(e); }
  // The song ends at `tick`: the next one starts there.
  void end_song(std::size_t song, std::uint64_t tick);

  // Seconds from the start of the first song to `tick` of `song`, by the song's map as it
  // stands, which need only hold the tempo changes up to `tick`.
  double seconds(std::size_t song, std::uint64_t tick) const {
    return starts_[song] + maps_[song].seconds(tick);
  }

 private:
  bool per_track_;
  std::vector<music::time_map> maps_;
  std::vector<double> starts_;  // of each song, in seconds
};

}  // namespace seqlist::web
