// The music's time: tempo and time-signature changes of any track apply to all (each track of
// its own in format 2), bars and beats counted as the signature says, SMPTE time in seconds.
#include <gtest/gtest.h>

#include "music/time_text.h"
#include "support/music_events.h"

namespace seqlist::testing {
namespace {

// The file is given as format, division and tracks. A division with its top bit set, such as
// 0xE728, means SMPTE time: a negative frame rate in the high byte and ticks per frame in the low
// one.
struct time_case {
  const char* what;
  held_file file;
  std::int64_t track;  // whose tick is asked
  std::uint64_t tick;
  const char* expected;  // place_text
};

// Appends the end at the tick given without comparing it with the events before it. Many cases end
// at tick 0 and still ask for a later tick, so places must be computed past a track's end.
held_track ended(held_track events, std::uint64_t end) {
  events.push_back(end_of_track(end));
  return events;
}

// At 480 ticks a beat, 480 * 14 + 5 is three bars of four beats, two beats and 5 ticks, hence
// 4:3:005. In 6/8 a beat is 240 ticks and a bar 1440, so the 970 ticks left after one bar are four
// eighths and 10 ticks. The SMPTE case past an hour needs the exact rate 30000/1001: 12001200
// ticks at 100 a frame last 4004.4004 seconds, while plain 29.97 would end in .404.
const time_case time_cases[] = {
    {"the start, at 120 beats a minute in 4/4",
     {1, 480, {ended({}, 0)}},
     0,
     0,
     "bar 1:1:000 (0:00.000)"},
    {"bar 4, beat 3, tick 5 before any change",
     {1, 480, {ended({}, 0)}},
     0,
     480 * 14 + 5,
     "bar 4:3:005 (0:07.005)"},
    {"a tempo change halfway",
     {1, 480, {ended({tempo(960, 1000000)}, 1920)}},
     0,
     1920,
     "bar 2:1:000 (0:03.000)"},
    {"6/8 counts eighth notes",
     {1, 480, {ended({meter(0, 6, 3)}, 0)}},
     0,
     1440 + 960 + 10,
     "bar 2:5:010 (0:02.510)"},
    {"a 3/4 section after two bars of 4/4",
     {1, 480, {ended({meter(3840, 3, 2)}, 0)}},
     0,
     3840 + 1440 + 480,
     "bar 4:2:000 (0:06.000)"},
    {"a signature in the middle of a bar starts a new one",
     {1, 480, {ended({meter(480, 3, 2)}, 0)}},
     0,
     480,
     "bar 2:1:000 (0:00.500)"},
    {"a tempo in another track applies to all",
     {1, 480, {ended({}, 0), ended({tempo(0, 1000000)}, 0)}},
     0,
     960,
     "bar 1:3:000 (0:02.000)"},
    {"format 2: a track's tempo is its own",
     {2, 480, {ended({}, 0), ended({tempo(0, 1000000)}, 0)}},
     0,
     480,
     "bar 1:2:000 (0:00.500)"},
    {"format 2: the track with the tempo",
     {2, 480, {ended({}, 0), ended({tempo(0, 1000000)}, 0)}},
     1,
     480,
     "bar 1:2:000 (0:01.000)"},
    {"SMPTE 25 frames of 40 ticks, tempo ignored",
     {1, 0xE728, {ended({tempo(0, 1000000)}, 0)}},
     0,
     21400,
     "(0:21.400)"},
    {"SMPTE 29.97 frames, past an hour",
     {1, 0xE364, {ended({}, 0)}},
     0,
     12000000 + 1200,
     "(1:06:44.400)"},
    {"a long beat gets more digits", {1, 9600, {ended({}, 0)}}, 0, 5, "bar 1:1:0005 (0:00.000)"},
};

TEST(MusicTimeMap, PlacesTicksInBarsAndSeconds) {
  for (const time_case& c : time_cases) {
    SCOPED_TRACE(c.what);
    music_read read = read_held(c.file);
    EXPECT_EQ(music::place_text(read.analysis->map_of(c.track), c.tick), c.expected);
  }
}

// Rounding has to come before the split into minutes and seconds: 59.9996 becomes 60000
// milliseconds and carries into the minute, where splitting first would show 0:60.000.
TEST(MusicTimeMap, ClockTextRoundsMilliseconds) {
  EXPECT_EQ(music::clock_text(21.3996), "0:21.400");
  EXPECT_EQ(music::clock_text(59.9996), "1:00.000");
  EXPECT_EQ(music::clock_text(3725.25), "1:02:05.250");
}

struct facts_case {
  const char* what;
  held_file file;
  double duration;
  double bpm_min, bpm_max;
};

// Beats a minute are 60000000 divided by the tempo, so 625000 gives 96. With that tempo at tick
// 480 of 960, one beat lasts 0.5 seconds and the next 0.625, which makes 1.125. The tempo at tick
// 2000 would give 240, but the music ends at 960, so it must not widen the range.
const facts_case facts_cases[] = {
    {"no tempo: 120", {1, 480, {ended({}, 960)}}, 1.0, 120, 120},
    {"a tempo at the start replaces 120", {1, 480, {ended({tempo(0, 625000)}, 960)}}, 1.25, 96, 96},
    {"120 plays before a later first tempo",
     {1, 480, {ended({tempo(480, 625000)}, 960)}},
     1.125,
     96,
     120},
    {"a tempo after the last event does not play",
     {1, 480, {ended({}, 960), ended({tempo(2000, 250000)}, 480)}},
     1.0,
     120,
     120},
    {"format 2: the longest track",
     {2, 480, {ended({}, 960), ended({tempo(0, 1000000)}, 960)}},
     2.0,
     60,
     120},
};

TEST(MusicTimeMap, DurationAndTemposOfTheFile) {
  for (const facts_case& c : facts_cases) {
    SCOPED_TRACE(c.what);
    music::music_facts facts = read_held(c.file).analysis->facts();
    EXPECT_DOUBLE_EQ(facts.duration, c.duration);
    // Stops the test here when there is no tempo range, since the lines below dereference it.
    ASSERT_TRUE(facts.bpm.has_value());
    EXPECT_DOUBLE_EQ(facts.bpm->first, c.bpm_min);
    EXPECT_DOUBLE_EQ(facts.bpm->second, c.bpm_max);
  }
}

TEST(MusicTimeMap, SmpteHasNoBarsAndNoTempo) {
  // 0xE728 is 25 frames of 40 ticks, so 1000 ticks are one second whatever the tempo event says.
  music_read read = read_held({1, 0xE728, {ended({tempo(0, 1000000)}, 1000)}});
  EXPECT_FALSE(read.analysis->map_of(0).place(0).has_value());
  EXPECT_FALSE(read.analysis->facts().bpm.has_value());
  EXPECT_DOUBLE_EQ(read.analysis->facts().duration, 1.0);
}

TEST(MusicTimeMap, KeepsTheFirstTrackNameOfEachTrack) {
  music_read read = read_held(
      {1, 480, {ended({track_name(0, "Piano"), track_name(0, "Other")}, 0), ended({}, 0)}});
  EXPECT_EQ(read.analysis->track_name(0).value_or("none"), "Piano");
  EXPECT_FALSE(read.analysis->track_name(1).has_value());
}

}  // namespace
}  // namespace seqlist::testing
