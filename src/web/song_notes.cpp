/*
 * Turns a walk over the events into columns of notes and bar starts. Each note-on appends a row
 * and queues its index under its channel and key; a release takes the oldest index there and fills
 * in that row's end. Meter changes and last ticks are set aside by song, since the bars are laid
 * out only in finish(), which must follow the whole walk and moves the columns out.
 */
#include "web/song_notes.h"

#include <algorithm>
#include <cmath>

namespace seqlist::web {
namespace {

constexpr std::uint8_t time_signature_type = 0x58;
constexpr std::size_t most_bars = 1000000;  // a ruler of more is no help to anyone

std::size_t slot(unsigned channel, unsigned key) {
  return (channel & 15) * 128 + (key & 127);
}

}  // namespace

void note_gatherer::event(std::int64_t track, const strict::event& e, long line,
                          const song_clock& clock) {
  std::size_t song = clock.song_of(track);
  if (songs_.size() <= song) songs_.resize(song + 1);
  // Counted before the events that are not notes are dropped, so the bars run on to a song's last
  // event of whatever kind.
  songs_[song].last_tick = std::max(songs_[song].last_tick, e.tick);
  if (e.is_meta() && e.type == time_signature_type) note_meter(songs_[song], e);
  if (!e.is_channel() || e.size < 2) return;
  unsigned kind = e.status & 0xF0;
  if (kind == 0x90 && e.data[1] > 0) {
    start_note(track, e, line, clock.seconds(song, e.tick));
  } else if (kind == 0x80 || kind == 0x90) {
    release(e, line, clock.seconds(song, e.tick));
  }
}

void note_gatherer::start_note(std::int64_t track, const strict::event& e, long line, double at) {
  // The index is taken before the columns grow, so it is this note's own row.
  sounding_[slot(e.status & 15u, e.data[0])].push_back(
      static_cast<std::uint32_t>(notes_.start.size()));
  notes_.on_line.push_back(static_cast<std::uint32_t>(line));
  notes_.off_line.push_back(-1);
  notes_.track.push_back(static_cast<std::uint16_t>(track));
  notes_.channel.push_back(static_cast<std::uint8_t>(e.status & 15u));
  notes_.key.push_back(e.data[0]);
  notes_.velocity.push_back(e.data[1]);
  notes_.start.push_back(at);
  notes_.end.push_back(NAN);
}

void note_gatherer::release(const strict::event& e, long line, double at) {
  std::deque<std::uint32_t>& held = sounding_[slot(e.status & 15u, e.data[0])];
  if (held.empty()) return;
  notes_.off_line[held.front()] = static_cast<std::int32_t>(line);
  notes_.end[held.front()] = at;
  held.pop_front();
}

void note_gatherer::track_end(std::int64_t track, std::uint64_t tick, const song_clock& clock) {
  auto index = static_cast<std::size_t>(track);
  if (track_ends_.size() <= index) track_ends_.resize(index + 1, NAN);
  track_ends_[index] = clock.seconds(clock.song_of(track), tick);
  // The notes a song leaves sounding are released by nothing in the songs after it.
  if (clock.songs_per_track()) {
    for (std::deque<std::uint32_t>& held : sounding_) held.clear();
  }
}

void note_gatherer::note_meter(song_meters& song, const strict::event& e) {
  if (e.size < 2 || e.data[0] == 0) return;
  // The second byte is a power of two: 6/8 comes as 6 and 3, so at division 480 a bar is 6 * 4 *
  // 480 / 8 = 1440 ticks.
  double beat_value = std::ldexp(1.0, std::min<int>(e.data[1], 16));
  if (!song.meters.empty() && song.meters.back().tick == e.tick) song.meters.pop_back();
  song.meters.push_back({e.tick, e.data[0] * 4.0 * division_ / beat_value});
}

// A meter starts a bar at its tick, the bar under way counting whole though cut short, as the
// time map counts them.
void note_gatherer::add_bars(std::size_t song, const song_clock& clock) {
  const music::time_map& map = clock.map(song);
  if (!map.timed() || map.smpte()) return;
  static const song_meters no_changes;
  const song_meters& changes = song < songs_.size() ? songs_[song] : no_changes;
  std::vector<meter> meters{{0, 4.0 * division_}};
  for (const meter& m : changes.meters) {
    // A meter at tick 0 replaces the 4/4 that otherwise runs up to the first change.
    if (m.tick == 0) meters.clear();
    meters.push_back(m);
  }
  std::uint32_t number = 1;
  for (std::size_t i = 0; i < meters.size() && notes_.bars.size() < most_bars; ++i) {
    // The added tick lets a bar start on the last tick itself: with bars of 480 ticks and a last
    // tick of 960, they start at 0, 480 and 960.
    double until = i + 1 < meters.size() ? static_cast<double>(meters[i + 1].tick)
                                         : static_cast<double>(changes.last_tick) + 1;
    for (double tick = static_cast<double>(meters[i].tick);
         tick < until && notes_.bars.size() < most_bars; tick += meters[i].bar_ticks) {
      // Only the tick looked up is rounded, not the running sum: bars of 7.5 ticks are timed at
      // ticks 0, 8 and 15.
      notes_.bars.push_back(clock.seconds(song, static_cast<std::uint64_t>(std::ceil(tick))));
      notes_.bar_numbers.push_back(number++);
    }
  }
}

note_columns note_gatherer::finish(const song_clock& clock) {
  // A note still sounding ends with its track.
  for (std::uint32_t i = 0; i < notes_.start.size(); ++i) {
    // A track that told no end leaves its notes at NaN.
    if (std::isnan(notes_.end[i]) && notes_.track[i] < track_ends_.size()) {
      notes_.end[i] = track_ends_[notes_.track[i]];
    }
  }
  for (std::size_t song = 0; song < clock.song_count(); ++song) add_bars(song, clock);
  return std::move(notes_);
}

}  // namespace seqlist::web
