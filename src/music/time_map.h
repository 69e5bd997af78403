// The music's time in one map: the tempo and time-signature changes of a song, from which any tick
// is told as seconds and as bar, beat and tick of the beat.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "strict/event.h"

namespace seqlist::music {

// Where a tick stands in the music: bar and beat from 1, the tick within the beat from 0.
struct bar_place {
  std::uint64_t bar = 1;
  std::uint64_t beat = 1;
  std::uint64_t beat_tick = 0;
  std::uint64_t beat_length = 1;  // the ticks of a beat, for the width of beat_tick
};

class time_map {
 public:
  // `division` as the header gives it: ticks per quarter note, or with its top bit set, SMPTE
  // frames per second (24, 25, 29 for 29.97, 30) and ticks per frame.
  explicit time_map(std::uint16_t division);

  // Takes a tempo or time-signature event at its tick; ignores every other event. Events come
  // in the order of their ticks: a change at the tick of the last one replaces it.
  void add(const strict::event& e) {
    if (e.is_meta()) add_meta(e);
  }

  bool smpte() const { return (division_ & 0x8000) != 0; }
  // Whether the division tells the time at all: not 0, and with SMPTE, some ticks a frame.
  bool timed() const { return timed_; }
  // Seconds from the start to `tick`. The tempo changes at a later tick do not count, so the
  // map need only hold those up to `tick`.
  double seconds(std::uint64_t tick) const {
    // The events come in the order of time: the last change is nearly always the one in force.
    const tempo_change& last = tempos_.back();
    if (tick < last.tick) return seconds_before(tick);
    return last.seconds + static_cast<double>(tick - last.tick) * last.seconds_per_tick;
  }
  // Bar and beat of `tick`; none with a SMPTE division (or a division of 0).
  std::optional<bar_place> place(std::uint64_t tick) const;
  // The slowest and fastest tempo that plays up to `last_tick`, in beats a minute: 120 before
  // the first tempo change. None with a SMPTE division.
  std::optional<std::pair<double, double>> bpm_range(std::uint64_t last_tick) const;

 private:
  struct tempo_change {
    std::uint64_t tick;
    std::uint32_t quarter_microseconds;
    double seconds;           // at its tick
    double seconds_per_tick;  // from its tick on
  };
  struct meter_change {
    std::uint64_t tick;
    std::uint32_t beats;       // the numerator
    std::uint32_t beat_value;  // the denominator: 4 for a quarter note
    std::uint64_t bar;         // the bar it starts
  };
  void add_meta(const strict::event& e);
  double seconds_before(std::uint64_t tick) const;
  void add_tempo(std::uint64_t tick, std::uint32_t quarter_microseconds);
  void add_meter(std::uint64_t tick, std::uint32_t beats, std::uint32_t beat_value);
  // In quarter notes times beat_value: the ticks of a bar are beats * 4 * division / beat_value.
  std::uint64_t bar_units(const meter_change& m) const;

  double seconds_per_tick(std::uint32_t quarter_microseconds) const;

  std::uint16_t division_;
  bool timed_;
  std::vector<tempo_change> tempos_;
  std::vector<meter_change> meters_;
};

}  // namespace seqlist::music
