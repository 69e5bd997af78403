// What every check for a target module shares: the module, where the findings go, and the map
// that names the bars in their messages.
#pragma once

#include <cmath>
#include <string>

#include "music/music_finding.h"
#include "music/targets.h"
#include "music/time_map.h"
#include "strict/event.h"

namespace seqlist::music {

struct target_context {
  const target& module;
  music_sink& sink;
  const time_map& map;
};

// "34 ms": a span in whole milliseconds, rounded.
inline std::string milliseconds_text(double seconds) {
  return std::to_string(std::llround(seconds * 1000.0)) + " ms";
}

}  // namespace seqlist::music
