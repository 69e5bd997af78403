// What the music check finds: faults that a player or a tone generator shows, each placed at an
// event of a track.
#pragma once

#include <cstdint>
#include <string>

namespace seqlist::music {

enum class music_kind {
  stuck_note,         // a note-on never released before its track ends
  overlapping_note,   // a note-on of a key that already sounds on its channel
  polyphony,          // more notes at once than the module has voices
  reset_wait,         // an event too soon after a reset, which the module drops
  exclusive_spacing,  // exclusive messages too close together for the module
  wire_late,          // events that the MIDI cable delivers late
  other_module,       // messages for another family of modules than the target's
  silent_channel,     // notes on a channel that the module does not play by default
};

constexpr int music_kind_count = static_cast<int>(music_kind::silent_channel) + 1;

// The kind's stable name ("stuck-note"). Every music finding is a warning.
const char* kind_name(music_kind kind);

struct music_finding {
  music_kind kind;
  std::int64_t offset = 0;  // of the event it concerns, in the file
  std::int64_t track = 0;   // from 0
  std::uint64_t tick = 0;   // of that event, from its track's start
  std::string message;      // for a musician: keys, channels, bars and times named
};

// Takes the music findings one at a time, in the order of the music's time.
class music_sink {
 public:
  virtual ~music_sink() = default;
  virtual void add(music_finding f) = 0;
};

}  // namespace seqlist::music
