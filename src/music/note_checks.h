// The notes of one song: each note-on and note-off followed through the sounding notes, counted
// for the polyphony, and with the music check on, the stuck and the overlapping notes reported.
#pragma once

#include <array>
#include <cstdint>

#include "music/music_finding.h"
#include "music/polyphony.h"
#include "music/rhythm_channels.h"
#include "music/sounding_notes.h"
#include "music/time_map.h"
#include "strict/event.h"

namespace seqlist::music {

class note_checks {
 public:
  // With `report` off, the notes are only counted. `map` tells the bars in messages.
  note_checks(bool report, polyphony_count& polyphony, music_sink& sink, const time_map& map)
      : report_(report), polyphony_(polyphony), sink_(sink), map_(map) {}

  // Takes every event of the song in the order of time; polyphony.at() has been called.
  void add(std::int64_t track, const strict::event& e);
  // The end of `track` at `tick`: its notes still sounding are stuck there.
  void track_end(std::int64_t track, std::uint64_t tick);
  // The note-ons of velocity above 0.
  std::uint64_t notes() const { return notes_; }

 private:
  void note_on(std::int64_t track, const strict::event& e, unsigned channel, unsigned key);
  void note_off(const strict::event& e, unsigned channel, unsigned key) {
    std::optional<sounding_note> released = sounding_.release(channel, key);
    if (released) polyphony_.note_off(released->tick == e.tick);
  }
  // " (pf grand piano)" where a program change has set an instrument (-1 for none).
  static std::string instrument(int program);
  void report(music_kind kind, std::int64_t track, std::uint64_t tick, std::int64_t offset,
              std::string message);

  bool report_;
  polyphony_count& polyphony_;
  music_sink& sink_;
  const time_map& map_;
  sounding_notes sounding_;
  rhythm_channels rhythm_;
  std::array<int, 16> programs_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  std::uint64_t notes_ = 0;
};

}  // namespace seqlist::music
