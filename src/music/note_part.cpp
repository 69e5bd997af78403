/*
 * Reads the notes of one song at a time, with a tempo map, polyphony count and note checks that
 * belong to that song. Each event goes through them in a fixed order, and finish_song folds the
 * song's counts into the file's totals.
 */
#include "music/note_part.h"

#include <algorithm>

namespace seqlist::music {

// The limit and the note checks are built on map, so it must be there before them. Without a
// module there is no limit and the voices are 0.
note_part::song::song(std::uint16_t division, const analysis_options& options, music_sink& sink)
    : map(division),
      limit(options.module != nullptr
                ? std::make_unique<polyphony_limit>(target_context{*options.module, sink, map})
                : nullptr),
      polyphony(options.module != nullptr ? options.module->voices : 0, limit.get()),
      notes(options.music || options.module != nullptr, polyphony, sink, map) {}

void note_part::open_song() {
  song_ = std::make_unique<song>(division_, options_, sink_);
}

void note_part::read_event(std::int64_t track, const strict::event& e) {
  start_song(track);
  // The map takes the event first, then the polyphony moves to its tick, which note_checks
  // requires before add.
  song_->map.add(e);
  song_->polyphony.at(e.tick);
  song_->notes.add(track, e);
  // Called once per event or track end, whether or not it gave a finding.
  sink_.next_call();
}

void note_part::track_end(std::int64_t track, std::uint64_t tick) {
  start_song(track);
  song_->polyphony.at(tick);
  song_->notes.track_end(track, tick);
  sink_.next_call();
}

void note_part::finish_song() {
  if (song_ == nullptr) return;
  // Must come before the peak is read. Songs of 10 and 20 notes with peaks 3 and 5 give 30 notes
  // and polyphony 5.
  song_->polyphony.finish();
  notes_ += song_->notes.notes();
  polyphony_ = std::max(polyphony_, song_->polyphony.peak());
  song_.reset();
}

}  // namespace seqlist::music
