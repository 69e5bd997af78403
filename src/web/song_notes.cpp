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
                          const music::time_map& map) {
  last_tick_ = std::max(last_tick_, e.tick);
  if (e.is_meta() && e.type == time_signature_type) note_meter(e);
  if (!e.is_channel() || e.size < 2) return;
  unsigned kind = e.status & 0xF0;
  if (kind == 0x90 && e.data[1] > 0) {
    start_note(track, e, line, map.seconds(e.tick));
  } else if (kind == 0x80 || kind == 0x90) {
    release(e, line, map.seconds(e.tick));
  }
}

void note_gatherer::start_note(std::int64_t track, const strict::event& e, long line, double at) {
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

void note_gatherer::track_end(std::int64_t track, std::uint64_t tick) {
  ends_.emplace_back(tick, track);
}

void note_gatherer::note_meter(const strict::event& e) {
  if (e.size < 2 || e.data[0] == 0) return;
  double beat_value = std::ldexp(1.0, std::min<int>(e.data[1], 16));
  if (!meters_.empty() && meters_.back().tick == e.tick) meters_.pop_back();
  meters_.push_back({e.tick, e.data[0] * 4.0 * division_ / beat_value});
}

// A meter starts a bar at its tick, the bar under way counting whole though cut short, as the
// time map counts them.
std::vector<double> note_gatherer::bar_starts(const music::time_map& map) const {
  std::vector<double> bars;
  if (!map.timed() || map.smpte()) return bars;
  std::vector<meter> meters{{0, 4.0 * division_}};
  for (const meter& m : meters_) {
    if (m.tick == 0) meters.clear();
    meters.push_back(m);
  }
  for (std::size_t i = 0; i < meters.size() && bars.size() < most_bars; ++i) {
    double until = i + 1 < meters.size() ? static_cast<double>(meters[i + 1].tick)
                                         : static_cast<double>(last_tick_) + 1;
    for (double tick = static_cast<double>(meters[i].tick); tick < until && bars.size() < most_bars;
         tick += meters[i].bar_ticks) {
      bars.push_back(map.seconds(static_cast<std::uint64_t>(std::ceil(tick))));
    }
  }
  return bars;
}

note_columns note_gatherer::finish(const music::time_map& map) {
  // A note still sounding ends with its track.
  for (const auto& [tick, track] : ends_) {
    double at = map.seconds(tick);
    for (std::uint32_t i = 0; i < notes_.start.size(); ++i) {
      if (std::isnan(notes_.end[i]) && notes_.track[i] == track) notes_.end[i] = at;
    }
  }
  notes_.bars = bar_starts(map);
  return std::move(notes_);
}

}  // namespace seqlist::web
