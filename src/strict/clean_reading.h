// Whether a track's bytes read cleanly from a point: as events a strict reader takes without a
// single departure. A track read out of step (from a damaged status or length, or a byte lost
// or added) soon stops reading so; reading picks up again where events read cleanly.
#pragma once

#include <cstdint>

namespace seqlist::strict {

// How many events in a row must read cleanly for a point to count as in step.
constexpr int events_in_step = 4;

// Program changes in a row under one running status that still read as music; more are held
// back as a damaged status.
constexpr int most_running_programs = 2;

// True when the bytes from `from` to `end` read cleanly as `wanted` events, or as fewer that end
// with an end-of-track event or exactly at `end`. `running` is the running status in force at
// `from`, 0 for none.
bool reads_cleanly(const std::uint8_t* file, std::int64_t from, std::int64_t end,
                   std::uint8_t running, int wanted = events_in_step);

// Where reading picks up again after a stretch read out of step, and the running status in
// force there.
struct point_in_step {
  std::int64_t at;
  std::uint8_t running;
};

// The first point after `from`, and before `end`, where events read cleanly: soon after `from`,
// one that goes on under the running status `running` and reads as music, else one with a status
// byte of its own; `end` when there is none.
point_in_step next_point_in_step(const std::uint8_t* file, std::int64_t from, std::int64_t end,
                                 std::uint8_t running);

}  // namespace seqlist::strict
