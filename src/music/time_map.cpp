/*
 * Keeps tempo and meter changes in two lists sorted by tick and answers questions about a tick
 * from them. Each tempo entry stores the seconds elapsed at its tick and each meter entry the bar
 * it starts, so a lookup needs only the entry in force. The constructor puts an entry at tick 0 in
 * both lists, so neither is empty. Changes must arrive in tick order, since each new entry is
 * worked out from the last.
 */
#include "music/time_map.h"

#include <algorithm>

namespace seqlist::music {
namespace {

constexpr std::uint8_t tempo_type = 0x51;
constexpr std::uint8_t time_signature_type = 0x58;
constexpr std::uint32_t default_quarter_microseconds = 500000;  // 120 beats a minute

double bpm_of(std::uint32_t quarter_microseconds) {
  return 60000000.0 / quarter_microseconds;
}

// SMPTE frames a second: 29 stands for 29.97 (drop frame).
double frames_per_second(std::uint16_t division) {
  // The high byte is the negated frame count in two's complement: 0xE7 is -25 and gives 25.
  int frames = -static_cast<int>(static_cast<std::int8_t>(division >> 8));
  return frames == 29 ? 30000.0 / 1001.0 : frames;
}

}  // namespace

time_map::time_map(std::uint16_t division)
    : division_(division),
      timed_(smpte() ? (division & 0xFF) != 0 && frames_per_second(division) > 0 : division != 0) {
  tempos_.push_back(
      {0, default_quarter_microseconds, 0.0, seconds_per_tick(default_quarter_microseconds)});
  meters_.push_back({0, 4, 4, 1});
}

double time_map::seconds_per_tick(std::uint32_t quarter_microseconds) const {
  if (!timed_) return 0.0;
  if (smpte()) return 1.0 / (frames_per_second(division_) * (division_ & 0xFF));
  return quarter_microseconds / 1e6 / division_;
}

void time_map::add_meta(const strict::event& e) {
  if (e.type == tempo_type && e.size >= 3) {
    auto value = static_cast<std::uint32_t>(e.data[0] << 16 | e.data[1] << 8 | e.data[2]);
    if (value > 0) add_tempo(e.tick, value);
  } else if (e.type == time_signature_type && e.size >= 2 && e.data[0] > 0) {
    // Denominators past 2^16 are no note value; they are read as 2^16.
    std::uint32_t power = std::min<std::uint32_t>(e.data[1], 16);
    add_meter(e.tick, e.data[0], 1u << power);
  }
}

void time_map::add_tempo(std::uint64_t tick, std::uint32_t quarter_microseconds) {
  if (smpte()) return;  // frames keep their time whatever the tempo
  if (tempos_.back().tick == tick) {
    // The entry's stored seconds stay, as they depend only on the tempos before this tick.
    tempos_.back().quarter_microseconds = quarter_microseconds;
    tempos_.back().seconds_per_tick = seconds_per_tick(quarter_microseconds);
    return;
  }
  // Taken before the new entry is pushed, so that the old tempo measures the stretch up to `tick`.
  double at = seconds(tick);
  tempos_.push_back({tick, quarter_microseconds, at, seconds_per_tick(quarter_microseconds)});
}

std::uint64_t time_map::bar_units(const meter_change& m) const {
  // Scaling by beat_value keeps bars in whole numbers. At division 96, a 3/4 bar is 3 * 4 * 96 =
  // 1152 units, and at 4 units a tick that is 288 ticks.
  return std::uint64_t{m.beats} * 4 * division_;
}

void time_map::add_meter(std::uint64_t tick, std::uint32_t beats, std::uint32_t beat_value) {
  const meter_change& last = meters_.back();
  std::uint64_t bar = last.bar;
  if (division_ != 0 && !smpte()) {
    // The bar under way counts whole, though the new signature cuts it short.
    std::uint64_t units = (tick - last.tick) * last.beat_value;
    // Rounds up to whole bars. In 4/4 at division 96 a bar is 1536 units: a change at tick 480 is
    // 1920 units in, which rounds up to 2 bars, so it starts bar 3. At the last change's own tick
    // the sum gives 0 and the bar number stays.
    bar += (units + bar_units(last) - 1) / bar_units(last);
  }
  // `last` refers into the vector, so it must not be read after this pop or the push that follows.
  if (last.tick == tick) meters_.pop_back();
  meters_.push_back({tick, beats, beat_value, bar});
}

double time_map::seconds_before(std::uint64_t tick) const {
  const tempo_change& in_force =
      *(std::upper_bound(tempos_.begin(), tempos_.end(), tick,
                         [](std::uint64_t t, const tempo_change& c) { return t < c.tick; }) -
        1);
  return in_force.seconds + static_cast<double>(tick - in_force.tick) * in_force.seconds_per_tick;
}

std::optional<bar_place> time_map::place(std::uint64_t tick) const {
  if (smpte() || division_ == 0) return std::nullopt;
  auto after = std::upper_bound(meters_.begin(), meters_.end(), tick,
                                [](std::uint64_t t, const meter_change& m) { return t < m.tick; });
  const meter_change& m = *(after - 1);
  std::uint64_t beat_units = std::uint64_t{4} * division_;
  // In 6/8 at division 96, tick 100 is 800 units into a bar of 2304. With 384 units a beat that is
  // beat 3, and the remaining 32 units are 4 ticks.
  std::uint64_t units = (tick - m.tick) * m.beat_value;
  std::uint64_t within = units % bar_units(m);
  bar_place p;
  p.bar = m.bar + units / bar_units(m);
  p.beat = within / beat_units + 1;
  p.beat_tick = (within % beat_units) / m.beat_value;
  // A short note value at a low division can give 0 ticks a beat; bar_text subtracts 1 from this
  // length, so it is kept at 1 or more.
  p.beat_length = std::max<std::uint64_t>(beat_units / m.beat_value, 1);
  return p;
}

std::optional<std::pair<double, double>> time_map::bpm_range(std::uint64_t last_tick) const {
  if (smpte()) return std::nullopt;
  // Changes at one tick replace each other, so the 120 of the start stays only where the first
  // change comes later.
  double low = bpm_of(tempos_.front().quarter_microseconds);
  double high = low;
  for (const tempo_change& change : tempos_) {
    if (change.tick > last_tick) break;
    low = std::min(low, bpm_of(change.quarter_microseconds));
    high = std::max(high, bpm_of(change.quarter_microseconds));
  }
  return std::make_pair(low, high);
}

}  // namespace seqlist::music
