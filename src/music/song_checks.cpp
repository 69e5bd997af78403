/*
 * Leads each event of a song through its checks: the notes feed the polyphony count in every case,
 * and a target module adds the checks on time.
 */
#include "music/song_checks.h"

namespace seqlist::music {

// The members are built in the order they are declared: timing_ must come first, as polyphony_
// points to its limit check, and polyphony_ before notes_, which is handed it.
song_checks::song_checks(const time_map& map, bool music, const target* module, music_sink& sink)
    : timing_(module != nullptr ? std::make_unique<timing>(target_context{*module, sink, map})
                                : nullptr),
      polyphony_(module != nullptr ? module->voices : 0,
                 timing_ != nullptr ? &timing_->limit : nullptr),
      notes_(music || module != nullptr, polyphony_, sink, map) {}

void song_checks::add(std::int64_t track, const strict::event& e, double seconds) {
  // The count moves to this tick first, so that the notes below are not counted at the tick
  // before.
  polyphony_.at(e.tick);
  notes_.add(track, e);
  if (timing_ == nullptr) return;
  if (e.is_meta()) return;  // metas are not sent
  timing_->reset.add(track, e, seconds);
  if (e.status == 0xF0) timing_->spacing.add(track, e, seconds);
  timing_->wire.add(track, e, seconds);
}

void song_checks::track_end(std::int64_t track, std::uint64_t tick) {
  polyphony_.at(tick);
  notes_.track_end(track, tick);
}

void song_checks::finish() {
  polyphony_.finish();
  if (timing_ != nullptr) timing_->wire.finish();
}

}  // namespace seqlist::music
