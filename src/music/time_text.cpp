/*
 * Writes a tick as bar and beat, as clock time or as both, depending on what the map can tell.
 * With SMPTE only the clock is left; with a division of 0, place_text gives nothing and
 * short_place_text the bare tick.
 */
#include "music/time_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace seqlist::music {
namespace {

int digits_of(std::uint64_t value) {
  int digits = 1;
  while (value >= 10) {
    value /= 10;
    ++digits;
  }
  return digits;
}

}  // namespace

std::string bar_text(const bar_place& place) {
  // The largest tick within the beat sets the width: a beat of 480 ticks ends at 479 and takes 3
  // digits, one of 1920 takes 4.
  int width = std::max(3, digits_of(place.beat_length - 1));
  char tick[32];
  std::snprintf(tick, sizeof tick, "%0*llu", width,
                static_cast<unsigned long long>(place.beat_tick));
  return std::to_string(place.bar) + ":" + std::to_string(place.beat) + ":" + tick;
}

std::string clock_text(double seconds) {
  // Rounding comes before the split into fields, so 59.9996 seconds carries over to "1:00.000" and
  // never shows 60 seconds.
  auto millis = static_cast<unsigned long long>(std::llround(std::max(seconds, 0.0) * 1000.0));
  unsigned long long total = millis / 1000;
  unsigned long long hours = total / 3600, minutes = total / 60 % 60, secs = total % 60;
  char text[64];
  if (hours > 0) {
    std::snprintf(text, sizeof text, "%llu:%02llu:%02llu.%03llu", hours, minutes, secs,
                  millis % 1000);
  } else {
    std::snprintf(text, sizeof text, "%llu:%02llu.%03llu", minutes, secs, millis % 1000);
  }
  return text;
}

std::string place_text(const time_map& map, std::uint64_t tick) {
  if (!map.timed()) return "";
  std::string clock = "(" + clock_text(map.seconds(tick)) + ")";
  std::optional<bar_place> place = map.place(tick);
  return place ? "bar " + bar_text(*place) + " " + clock : clock;
}

std::string short_place_text(const time_map& map, std::uint64_t tick) {
  std::optional<bar_place> place = map.place(tick);
  if (place) return bar_text(*place);
  return map.timed() ? clock_text(map.seconds(tick)) : "tick " + std::to_string(tick);
}

}  // namespace seqlist::music
