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
  std::vector<double> start, end;  // in seconds; a note never released ends with its track
  std::vector<double> bars;        // the start of each bar, in seconds; none with SMPTE
};

// Gathers the notes in the order of their note-ons. A note-off (or a note-on of velocity 0)
// releases the earliest sounding note of its channel and key, whichever track it is in.
class note_gatherer final : public listing_visitor {
 public:
  void event(std::int64_t track, const strict::event& e, long line,
             const music::time_map& map) override;
  void track_end(std::int64_t track, std::uint64_t tick) override;
  void start(std::uint16_t division) override { division_ = division; }
  // The notes, with the bars up to the song's end, told by the song's whole `map`.
  note_columns finish(const music::time_map& map);

 private:
  struct meter {
    std::uint64_t tick;
    double bar_ticks;  // the ticks of a bar, which need not be whole
  };
  void start_note(std::int64_t track, const strict::event& e, long line, double at);
  void release(const strict::event& e, long line, double at);
  void note_meter(const strict::event& e);
  std::vector<double> bar_starts(const music::time_map& map) const;

  note_columns notes_;
  std::array<std::deque<std::uint32_t>, 16 * 128> sounding_;
  std::vector<std::pair<std::uint64_t, std::int64_t>> ends_;  // each track's end: tick, track
  std::vector<meter> meters_;
  std::uint16_t division_ = 0;
  std::uint64_t last_tick_ = 0;
};

}  // namespace seqlist::web
