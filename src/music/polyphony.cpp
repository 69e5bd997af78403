/*
 * Settles the count of a tick once the song moves past it, and joins ticks over the limit into
 * stretches for the listener.
 */
#include "music/polyphony.h"

#include <algorithm>

namespace seqlist::music {

void polyphony_count::finish() {
  close_tick();
  if (open_) {
    stretch_.end = tick_;
    open_ = false;
    listener_->over_limit(stretch_);
  }
}

void polyphony_count::close_tick() {
  std::size_t at_once = sounding_ + transient_;
  transient_ = 0;
  peak_ = std::max(peak_, at_once);
  if (limit_ == 0 || listener_ == nullptr) return;
  if (!open_ && at_once > limit_) {
    open_ = true;
    stretch_ = {tick_, tick_, at_once, last_track_, last_offset_};
  }
  if (!open_) return;
  stretch_.most = std::max(stretch_.most, at_once);
  // Only notes that go on count here: with a limit of 4, 3 held and 2 transient notes open and
  // close a stretch at one tick.
  if (sounding_ <= limit_) {
    stretch_.end = tick_;
    open_ = false;
    listener_->over_limit(stretch_);
  }
}

}  // namespace seqlist::music
