// Where a song starts in the calls of the merge: at the first call, and with songs per track
// (format 2), at each track's.
#pragma once

#include <cstdint>

namespace seqlist::music {

class song_start {
 public:
  explicit song_start(bool per_track) : per_track_(per_track) {}
  // Whether a call for `track` starts a song, when one is open or not.
  bool starts(bool open, std::int64_t track) {
    if (open && (!per_track_ || track_ == track)) return false;
    track_ = track;
    return true;
  }
  bool per_track() const { return per_track_; }

 private:
  bool per_track_;
  std::int64_t track_ = -1;  // the track whose song is read (format 2)
};

}  // namespace seqlist::music
