// Hand-built tracks of events as the strict reader gives them, and the music read from them,
// for the tests of src/music.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "music/music_analysis.h"
#include "strict/event.h"

namespace seqlist::testing {

// One event with its bytes: what a strict::event points into.
struct held_event {
  std::uint64_t tick;
  std::uint8_t status;
  std::uint8_t type;
  std::vector<std::uint8_t> data;
};

using held_track = std::vector<held_event>;

held_event note_on(std::uint64_t tick, unsigned channel, unsigned key, unsigned velocity = 100);
held_event note_off(std::uint64_t tick, unsigned channel, unsigned key);
held_event control(std::uint64_t tick, unsigned channel, unsigned number, unsigned value);
held_event program(std::uint64_t tick, unsigned channel, unsigned number);
// An F0 message: `data` are the bytes after F0, its F7 included.
held_event exclusive(std::uint64_t tick, std::vector<std::uint8_t> data);
held_event meta(std::uint64_t tick, std::uint8_t type, std::vector<std::uint8_t> data);
held_event tempo(std::uint64_t tick, std::uint32_t quarter_microseconds);
held_event meter(std::uint64_t tick, unsigned beats, unsigned beat_power);
held_event track_name(std::uint64_t tick, const std::string& name);
held_event end_of_track(std::uint64_t tick);

// Reads a held track as the strict reader's cursor would; the offset of the i-th event of
// track t is t * 1000 + i.
class held_cursor {
 public:
  held_cursor(const held_track& track, std::int64_t number) : track_(&track), number_(number) {}
  bool next(strict::event& e);

 private:
  const held_track* track_;
  std::int64_t number_;
  std::size_t next_ = 0;
};

struct held_file {
  std::uint16_t format = 1;
  std::uint16_t division = 480;
  std::vector<held_track> tracks;
  held_cursor events(std::size_t track) const {
    return held_cursor(tracks[track], static_cast<std::int64_t>(track));
  }
};

// The offset that held_cursor gives the `index`-th event of `track`.
constexpr std::int64_t held_offset(std::int64_t track, std::int64_t index) {
  return track * 1000 + index;
}

struct music_read {
  std::unique_ptr<music::music_analysis> analysis;
  std::vector<music::music_finding> findings;
};

// The music of `file`, read through the merge of its tracks: on the calling thread, or as a
// large file is read, its tracks, the merge and the two parts of the analysis each on threads
// of their own.
music_read read_held(const held_file& file, const music::analysis_options& options = {},
                     bool on_threads = false);

}  // namespace seqlist::testing
