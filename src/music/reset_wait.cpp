/*
 * Remembers a reset that the target obeys and reports the next event sent if it follows too soon.
 */
#include "music/reset_wait.h"

#include "music/exclusive_kind.h"
#include "music/time_text.h"

namespace seqlist::music {

constexpr double reset_seconds = 0.050;

void reset_wait::add_sent(std::int64_t track, const strict::event& e, double seconds) {
  if (e.is_meta()) return;
  if (pending_ && seconds - pending_->seconds < reset_seconds) {
    context_.sink.add(
        {music_kind::reset_wait, e.offset, track, e.tick,
         "sent " + milliseconds_text(seconds - pending_->seconds) + " after the " + pending_->name +
             " at " + short_place_text(context_.map, pending_->tick) + ": the " +
             context_.module.model + " is still resetting and drops it (a reset takes 50 ms)"});
  }
  // The first event sent uses up the reset whatever its time, so a reset gives one finding at
  // most. A second reset is held against the first above, before it becomes the pending one.
  pending_.reset();
  if (e.status != 0xF0) return;
  exclusive_kind kind = exclusive_kind_of(e);
  if (kind.reset && (context_.module.resets & kind.of) != 0) {
    pending_ = reset{kind.name, e.tick, seconds};
  }
}

}  // namespace seqlist::music
