// The notes of the music, read song by song in the order of time: each note-on and note-off
// followed through the sounding notes, counted for the polyphony, and reported where they are
// stuck, overlap or pass the target module's voices. It keeps a time map of its own, for the
// bars its messages name.
#pragma once

#include <cstdint>
#include <memory>

#include "music/analysis_options.h"
#include "music/note_checks.h"
#include "music/ordered_findings.h"
#include "music/polyphony.h"
#include "music/polyphony_limit.h"
#include "music/song_start.h"
#include "music/time_map.h"
#include "strict/meta_sizes.h"

namespace seqlist::music {

class note_part {
 public:
  note_part(std::uint16_t division, bool songs_per_track, const analysis_options& options,
            part_sink& sink)
      : division_(division), start_(songs_per_track), options_(options), sink_(sink) {}

  void event(std::int64_t track, const strict::event& e) {
    if (concerns_the_notes(e)) {
      read_event(track, e);
      return;
    }
    // Its tick closes the ticks before, so that a stretch over the limit is reported at the
    // call it ends at.
    if (song_ != nullptr) song_->polyphony.at(e.tick);
    sink_.next_call();
  }
  void track_end(std::int64_t track, std::uint64_t tick);
  void finish_song();

  std::uint64_t notes() const { return notes_; }
  std::size_t polyphony() const { return polyphony_; }

 private:
  struct song {
    song(std::uint16_t division, const analysis_options& options, music_sink& sink);
    time_map map;
    std::unique_ptr<polyphony_limit> limit;  // with a target module
    polyphony_count polyphony;
    note_checks notes;
  };
  // Whether an event can change what the notes tell: a note, a program, a bank select or an
  // exclusive message that makes a channel rhythm, a tempo or a time signature. Other events
  // leave the sounding notes and the counts as they are.
  static bool concerns_the_notes(const strict::event& e) {
    unsigned kind = e.status & 0xF0u;
    if (kind == 0x80 || kind == 0x90 || kind == 0xC0) return true;
    if (kind == 0xB0) return e.size >= 1 && e.data[0] == 0;
    if (e.is_meta()) return e.type == strict::tempo_type || e.type == strict::time_signature_type;
    return e.status == 0xF0;
  }
  void read_event(std::int64_t track, const strict::event& e);
  void start_song(std::int64_t track) {
    if (start_.starts(song_ != nullptr, track)) open_song();
  }
  void open_song();

  std::uint16_t division_;
  song_start start_;
  analysis_options options_;
  part_sink& sink_;
  std::unique_ptr<song> song_;
  std::uint64_t notes_ = 0;
  std::size_t polyphony_ = 0;
};

}  // namespace seqlist::music
