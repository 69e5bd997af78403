// The notes of a song as columns, for a piano roll: each note from its note-on to the note-off
// that releases it, with the listing lines of both, and the start of each bar.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "web/listing_events.h"

namespace seqlist::web {

struct note_columns {
  std::vector<std::uint32_t> on_line;
  std::vector<std::int32_t> off_line;  // -1 for a note never released
  std::vector<std::uint16_t> track;
  std::vector<std::uint8_t> channel, key, velocity;
  std::vector<double> start, end;          // in seconds; a note never released ends with its track
  std::vector<double> bars;                // the start of each bar, in seconds; none with SMPTE
  std::vector<std::uint32_t> bar_numbers;  // of each bar in its song, from 1
};

// Gathers the notes in the order of their note-ons, song by song. A note-off (or a note-on of
// velocity 0) releases the earliest sounding note of its channel and key, whichever track of
// its song it is in.
class note_gatherer final : public listing_visitor {
 public:
  void event(std::int64_t track, const strict::event& e, long line,
             const song_clock& clock) override;
  void track_end(std::int64_t track, std::uint64_t tick, const song_clock& clock) override;
  void start(std::uint16_t division) override { division_ = division; }
  // The notes, with the bars of each song up to its end, told by the whole `clock`.
  note_columns finish(const song_clock& clock);

 private:
  struct meter {
    std::uint64_t tick;
    double bar_ticks;  // the ticks of a bar, which need not be whole
  };
  // A song's meter changes and its last tick.
  struct song_meters {
    std::vector<meter> meters;
    std::uint64_t last_tick = 0;
  };
  void start_note(std::int64_t track, const strict::event& e, long line, double at);
  void release(const strict::event& e, long line, double at);
  void note_meter(song_meters& song, const strict::event& e);
  // The bars of `song` up to its end.
  void add_bars(std::size_t song, const song_clock& clock);

  note_columns notes_;
  std::array<std::deque<std::uint32_t>, 16 * 128> sounding_;
  std::vector<double> track_ends_;  // in seconds, by track
  std::vector<song_meters> songs_;
  std::uint16_t division_ = 0;
};

}  // namespace seqlist::web
