// Times as the findings write them: "12:3:000" for bar, beat and tick of the beat, "0:21.400"
// for minutes and seconds.
#pragma once

#include <cstdint>
#include <string>

#include "music/time_map.h"

namespace seqlist::music {

// "BAR:BEAT:TICK", the tick within the beat with at least 3 digits, more where the beat's
// length needs them.
std::string bar_text(const bar_place& place);

// "M:SS.mmm", or "H:MM:SS.mmm" from an hour, the milliseconds rounded.
std::string clock_text(double seconds);

// "bar 12:3:000 (0:21.400)", or only "(0:21.400)" where the map knows no bars; empty where it
// knows no time.
std::string place_text(const time_map& map, std::uint64_t tick);

// Where `tick` stands for a musician: "12:3:000", or "0:21.400" where the map knows no bars.
std::string short_place_text(const time_map& map, std::uint64_t tick);

}  // namespace seqlist::music
