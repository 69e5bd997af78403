// notes(), lineTimes() and timedMessages(): the music of a listing held in memory, told by the
// listing's own lines, for the page's piano roll, time column and playback.
#include <emscripten.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "rebuild/rebuild.h"
#include "web/listing_events.h"
#include "web/module_state.h"
#include "web/song_notes.h"
#include "web/timed_messages.h"

namespace seqlist::web {
namespace {

// Bar, beat, tick of the beat (in its song) and seconds (from the first song's start) of each
// event's line; NaN for the others.
class line_time_gatherer final : public listing_visitor {
 public:
  explicit line_time_gatherer(long line_count)
      : times_(4 * static_cast<std::size_t>(line_count), NAN) {}
  void event(std::int64_t track, const strict::event& e, long line,
             const song_clock& clock) override {
    if (line < 1 || 4 * static_cast<std::size_t>(line) > times_.size()) return;
    double* at = &times_[4 * static_cast<std::size_t>(line - 1)];
    if (!std::isnan(at[3])) return;  // a line's first event tells its time
    std::size_t song = clock.song_of(track);
    if (std::optional<music::bar_place> place = clock.map(song).place(e.tick)) {
      at[0] = static_cast<double>(place->bar);
      at[1] = static_cast<double>(place->beat);
      at[2] = static_cast<double>(place->beat_tick);
    }
    at[3] = clock.seconds(song, e.tick);
  }
  const std::vector<double>& times() const { return times_; }

 private:
  std::vector<double> times_;
};

// The bytes of `column`, padded to 8.
template <class value>
std::size_t column_size(const std::vector<value>& column) {
  return (column.size() * sizeof(value) + 7) / 8 * 8;
}

template <class value>
void append_column(std::string& out, const std::vector<value>& column) {
  if (column.empty()) return;
  out.append(reinterpret_cast<const char*>(column.data()), column.size() * sizeof(value));
  out.append((8 - out.size() % 8) % 8, '\0');
}

// The notes' columns after a head of two doubles (the notes, the bars): start, end and bars
// (doubles), on and off lines (int32), track (uint16), channel, key, velocity (bytes), then the
// bars' numbers (uint32), each column padded to 8 bytes.
std::string note_bytes(const note_columns& notes) {
  std::string out;
  out.reserve(2 * sizeof(double) + 2 * column_size(notes.start) + column_size(notes.bars) +
              2 * column_size(notes.on_line) + column_size(notes.track) +
              3 * column_size(notes.channel) + column_size(notes.bar_numbers));
  double head[2] = {static_cast<double>(notes.start.size()),
                    static_cast<double>(notes.bars.size())};
  out.append(reinterpret_cast<const char*>(head), sizeof head);
  append_column(out, notes.start);
  append_column(out, notes.end);
  append_column(out, notes.bars);
  append_column(out, notes.on_line);
  append_column(out, notes.off_line);
  append_column(out, notes.track);
  append_column(out, notes.channel);
  append_column(out, notes.key);
  append_column(out, notes.velocity);
  append_column(out, notes.bar_numbers);
  return out;
}

// Runs `gather` over the listing's rebuilt file into the result; returns 0, or 1 for a refused
// listing, as seqlist_build does.
template <class gather>
int with_listing(const std::uint8_t* data, std::size_t size, int keep_lengths, gather run) {
  call_result& result = fresh_result();
  try {
    rebuilt_listing listing(data, size, keep_lengths != 0);
    result.bytes = run(listing);
  } catch (const rebuild::rebuild_error& error) {
    result.error_line = error.line;
    result.bytes = error.message;
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace seqlist::web

extern "C" {

// The notes of the file that the `size` bytes of listing at `data` rebuild to (see note_bytes).
EMSCRIPTEN_KEEPALIVE int seqlist_notes(const std::uint8_t* data, std::size_t size,
                                       int keep_lengths) {
  using namespace seqlist::web;
  return with_listing(data, size, keep_lengths, [](const rebuilt_listing& listing) {
    note_gatherer notes;
    song_clock clock = walk_events(listing, notes);
    return note_bytes(notes.finish(clock));
  });
}

// Four doubles for each line of the listing: bar, beat, tick of the beat, seconds.
EMSCRIPTEN_KEEPALIVE int seqlist_line_times(const std::uint8_t* data, std::size_t size,
                                            int keep_lengths) {
  using namespace seqlist::web;
  return with_listing(data, size, keep_lengths, [](const rebuilt_listing& listing) {
    line_time_gatherer times(listing.line_count());
    walk_events(listing, times);
    const std::vector<double>& values = times.times();
    return std::string(reinterpret_cast<const char*>(values.data()),
                       values.size() * sizeof(double));
  });
}

// The messages Play sends from listing line `from_line` (0: from the start); see
// message_gatherer::finish.
EMSCRIPTEN_KEEPALIVE int seqlist_timed_messages(const std::uint8_t* data, std::size_t size,
                                                int keep_lengths, long from_line) {
  using namespace seqlist::web;
  return with_listing(data, size, keep_lengths, [from_line](const rebuilt_listing& listing) {
    message_gatherer messages(listing, from_line);
    song_clock clock = walk_events(listing, messages);
    return messages.finish(clock);
  });
}

}  // extern "C"
