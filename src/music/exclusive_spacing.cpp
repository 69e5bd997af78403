/*
 * Compares the start of each exclusive message with the start of the one before it, whichever
 * track sent it, for modules that need the spacing. Starts at 1.000 s and 1.030 s are 30 ms apart
 * and give a finding.
 */
#include "music/exclusive_spacing.h"

#include "music/time_text.h"

namespace seqlist::music {

constexpr double spacing_seconds = 0.040;

void exclusive_spacing::add(std::int64_t track, const strict::event& e, double seconds) {
  if (!context_.module.spaces_exclusives || e.status != 0xF0) return;
  if (last_ && seconds - last_->seconds < spacing_seconds) {
    context_.sink.add({music_kind::exclusive_spacing, e.offset, track, e.tick,
                       "exclusive message " + milliseconds_text(seconds - last_->seconds) +
                           " after the one at " + short_place_text(context_.map, last_->tick) +
                           ": the " + context_.module.model +
                           " needs 40 ms between them, or loses data (\"Exc. Checksum Error\")"});
  }
  // Kept after a finding too, so each gap is measured from the message just before.
  last_ = sent{e.tick, seconds};
}

}  // namespace seqlist::music
