#include "music/wire_late.h"

#include <algorithm>
#include <array>

#include "music/time_text.h"

namespace seqlist::music {
namespace {

constexpr double wire_bytes_per_second = 3125.0;
constexpr double late_seconds = 0.010;

// The seconds of a channel message's 0 to 3 bytes on the cable, the same quotients worked out
// once: a division on every event would hold up the next.
constexpr std::array<double, 4> short_messages = {
    0.0, 1.0 / wire_bytes_per_second, 2.0 / wire_bytes_per_second, 3.0 / wire_bytes_per_second};

// The seconds `bytes` take on the cable.
double cable_seconds(std::size_t bytes) {
  if (bytes < short_messages.size()) return short_messages[bytes];
  return static_cast<double>(bytes) / wire_bytes_per_second;
}

}  // namespace

std::size_t wire_late::wire_bytes(const strict::event& e) {
  if (e.is_channel()) {
    std::size_t status = e.status == running_ ? 0 : 1;
    running_ = e.status;
    return status + e.size;
  }
  running_ = 0;  // an exclusive or system message ends running status
  return e.status == 0xF7 ? e.size : 1 + e.size;
}

void wire_late::add(std::int64_t track, const strict::event& e, double seconds) {
  if (e.is_meta()) return;
  double leaves = std::max(seconds, free_at_);
  free_at_ = leaves + cable_seconds(wire_bytes(e));
  double delay = leaves - seconds;
  if (delay <= late_seconds) {
    if (open_) close_stretch();
    return;
  }
  if (!open_) {
    open_ = true;
    stretch_ = {track, e.offset, e.tick, e.tick, delay};
  }
  stretch_.last_tick = e.tick;
  stretch_.worst = std::max(stretch_.worst, delay);
}

void wire_late::finish() {
  if (open_) close_stretch();
}

void wire_late::close_stretch() {
  open_ = false;
  const time_map& map = context_.map;
  std::string when = stretch_.first_tick == stretch_.last_tick
                         ? "at " + short_place_text(map, stretch_.first_tick)
                         : "from " + short_place_text(map, stretch_.first_tick) + " to " +
                               short_place_text(map, stretch_.last_tick);
  context_.sink.add({music_kind::wire_late, stretch_.offset, stretch_.track, stretch_.first_tick,
                     "events " + when + " reach the " + context_.module.model + " up to " +
                         milliseconds_text(stretch_.worst) +
                         " late: a MIDI cable carries 3125 bytes a second"});
}

}  // namespace seqlist::music
