// The music check and each target module's check: a file just inside each limit and one just
// over it, each finding with its kind and the event it sits on.
#include <gtest/gtest.h>

#include <algorithm>

#include "music/targets.h"
#include "support/music_events.h"
#include "support/skip_on_wasm.h"

namespace seqlist::testing {
namespace {

using bytes_list = std::vector<std::uint8_t>;

const bytes_list gs_reset = {0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7};
const bytes_list gs_reverb = {0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 0x04, 0x0B, 0xF7};
const bytes_list xg_on = {0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7};
const bytes_list mt32_reset = {0x41, 0x10, 0x16, 0x12, 0x7F, 0x00, 0x00, 0x01, 0x00, 0xF7};
const bytes_list mt32_data = {0x41, 0x10, 0x16, 0x12, 0x10, 0x00, 0x00, 0x00, 0x70, 0xF7};
// GS "use for rhythm part" of part 2 (ch=1): map 1.
const bytes_list gs_rhythm_ch1 = {0x41, 0x10, 0x42, 0x12, 0x40, 0x12, 0x15, 0x01, 0x18, 0xF7};

// An exclusive message that takes `wire` bytes on the cable, F0 included.
held_event exclusive_of_size(std::uint64_t tick, std::size_t wire) {
  bytes_list data(wire - 1, 0x00);
  data.front() = 0x7D;  // non-commercial: of no family
  data.back() = 0xF7;
  return exclusive(tick, data);
}

// `count` notes on ch=0 from key 40, a millisecond apart from `tick` (as the cable can take
// them), released in the same order from `off`.
held_track chord(std::uint64_t tick, unsigned count, std::uint64_t off) {
  held_track events;
  for (unsigned i = 0; i < count; ++i) events.push_back(note_on(tick + i, 0, 40 + i));
  for (unsigned i = 0; i < count; ++i) events.push_back(note_off(off + i, 0, 40 + i));
  return events;
}

held_track ended(held_track events) {
  std::uint64_t end = events.empty() ? 0 : events.back().tick;
  events.push_back(end_of_track(end));
  return events;
}

struct expected {
  const char* kind;
  std::int64_t track;
  std::int64_t index;  // of the event in its track
};

struct check_case {
  const char* what;
  const char* module;  // null for --music alone
  std::vector<held_track> tracks;
  std::vector<expected> findings;
};

// Division 500 at 120 beats a minute: a tick is a millisecond.
const check_case check_cases[] = {
    {"a note released", nullptr, {ended({note_on(0, 0, 60), note_off(10, 0, 60)})}, {}},
    {"a note never released", nullptr, {ended({note_on(0, 0, 60)})}, {{"stuck-note", 0, 0}}},
    {"a velocity-0 note-on releases",
     nullptr,
     {ended({note_on(0, 0, 60), note_on(9, 0, 60, 0)})},
     {}},
    {"released by another track",
     nullptr,
     {{note_on(0, 0, 60), end_of_track(30)}, ended({note_off(20, 0, 60)})},
     {}},
    {"released by another track after its own end",
     nullptr,
     {ended({note_on(0, 0, 60)}), ended({note_off(20, 0, 60)})},
     {{"stuck-note", 0, 0}}},
    {"drums on ch=9 need no note-off", nullptr, {ended({note_on(0, 9, 36)})}, {}},
    {"GS rhythm part on ch=1",
     nullptr,
     {ended({exclusive(0, gs_rhythm_ch1), note_on(1, 1, 36)})},
     {}},
    {"XG drum bank on ch=2, then a normal bank",
     nullptr,
     {ended({control(0, 2, 0, 127), note_on(1, 2, 36), control(2, 2, 0, 0), note_on(3, 2, 38)})},
     {{"stuck-note", 0, 3}}},
    {"a key struck again while it sounds",
     nullptr,
     {ended({note_on(0, 0, 60), note_on(5, 0, 60), note_off(9, 0, 60), note_off(9, 0, 60)})},
     {{"overlapping-note", 0, 1}}},
    {"a key struck again after its release",
     nullptr,
     {ended({note_on(0, 0, 60), note_off(5, 0, 60), note_on(5, 0, 60), note_off(9, 0, 60)})},
     {}},
    {"24 notes on an SC-55", "sc-55", {ended(chord(0, 24, 100))}, {}},
    {"25 notes on an SC-55", "sc-55", {ended(chord(0, 25, 100))}, {{"polyphony", 0, 24}}},
    {"25 notes of which one ends as the last starts",
     "sc-55",
     {ended({note_on(0, 0, 90), note_off(73, 0, 90)}), ended(chord(50, 24, 100))},
     {}},
    {"two stretches over 28 voices on an SC-55mkII",
     "sc-55mk2",
     {ended(chord(0, 29, 40)), ended(chord(100, 29, 140))},
     {{"polyphony", 0, 28}, {"polyphony", 1, 28}}},
    {"a note 50 ms after a GS reset",
     "sc-55",
     {ended({exclusive(0, gs_reset), note_on(50, 0, 60), note_off(60, 0, 60)})},
     {}},
    {"a note 49 ms after a GS reset",
     "sc-55",
     {ended({exclusive(0, gs_reset), note_on(49, 0, 60), note_off(60, 0, 60)})},
     {{"reset-wait", 0, 1}}},
    {"a meta after the reset does not count",
     "mu80",
     {ended({exclusive(0, xg_on), track_name(1, "x"), note_on(50, 0, 60), note_off(60, 0, 60)})},
     {}},
    {"exclusives 40 ms apart on an MT-32",
     "mt-32",
     {ended({exclusive(100, mt32_data), exclusive(140, mt32_data)})},
     {}},
    {"exclusives 39 ms apart on an MT-32",
     "mt-32",
     {ended({exclusive(100, mt32_data), exclusive(139, mt32_data)})},
     {{"exclusive-spacing", 0, 1}}},
    {"39 ms apart on an SC-55 is fine",
     "sc-55",
     {ended({exclusive(100, gs_reverb), exclusive(139, gs_reverb)})},
     {}},
    {"31 bytes before a note: 9.92 ms",
     "sc-55",
     {ended({exclusive_of_size(0, 31), note_on(0, 0, 60), note_off(10, 0, 60)})},
     {}},
    {"32 bytes before a note: 10.24 ms",
     "sc-55",
     {ended({exclusive_of_size(0, 32), note_on(0, 0, 60), note_on(0, 0, 61), note_off(50, 0, 60),
             note_off(50, 0, 61)})},
     {{"wire-late", 0, 1}}},
    {"XG on an SC-55, once per model",
     "sc-55",
     {ended({exclusive(0, xg_on), exclusive(100, xg_on), exclusive(200, gs_reset)})},
     {{"other-module", 0, 0}}},
    {"GS on an MU50",
     "mu50",
     {ended({exclusive(0, xg_on), exclusive(100, gs_reset)})},
     {{"other-module", 0, 1}}},
    {"channels 2 and 10 on an MT-32",
     "mt-32",
     {ended({note_on(0, 1, 60), note_off(5, 1, 60), note_on(0, 9, 36)})},
     {}},
    {"channels 1 and 11 on an MT-32, each once",
     "mt-32",
     {ended({note_on(0, 0, 60), note_off(5, 0, 60), note_on(6, 0, 60), note_off(9, 0, 60),
             note_on(10, 10, 60), note_off(15, 10, 60)})},
     {{"silent-channel", 0, 0}, {"silent-channel", 0, 4}}},
    {"an MT-32 reset to wait for",
     "mt-32",
     {ended({exclusive(0, mt32_reset), note_on(10, 1, 60), note_off(20, 1, 60)})},
     {{"reset-wait", 0, 1}}},
};

TEST(MusicChecks, FindsEachFaultJustOverItsLimit) {
  for (const check_case& c : check_cases) {
    SCOPED_TRACE(c.what);
    music::analysis_options options;
    options.music = true;
    if (c.module != nullptr) options.module = music::find_target(c.module);
    music_read read = read_held({1, 500, c.tracks}, options);
    ASSERT_EQ(read.findings.size(), c.findings.size());
    for (std::size_t i = 0; i < c.findings.size(); ++i) {
      SCOPED_TRACE(read.findings[i].message);
      EXPECT_EQ(std::string(music::kind_name(read.findings[i].kind)), c.findings[i].kind);
      EXPECT_EQ(read.findings[i].track, c.findings[i].track);
      EXPECT_EQ(read.findings[i].offset, held_offset(c.findings[i].track, c.findings[i].index));
    }
  }
}

TEST(MusicChecks, MessagesNameTheMusic) {
  music::analysis_options options;
  options.module = music::find_target("sc-55");
  music_read read = read_held(
      {1, 480, {ended({program(0, 0, 0), note_on(1920, 0, 60), exclusive(3840, xg_on)})}}, options);
  ASSERT_EQ(read.findings.size(), 2u);
  EXPECT_EQ(read.findings[0].message,
            "XG System On is for XG modules: the SC-55 ignores it or reads it otherwise");
  EXPECT_EQ(read.findings[1].message,
            "note C4 (key 60) on ch=0 (pf grand piano) is never released: it sounds on to the "
            "track's end at 3:1:000");
}

TEST(MusicChecks, CountsNotesAndPolyphony) {
  // Three notes held, a drum hit at the top, one note that starts and ends at one tick.
  music_read read =
      read_held({1,
                 480,
                 {ended({note_on(0, 0, 60), note_on(0, 0, 64), note_on(0, 0, 67),
                         note_on(10, 9, 36), note_on(10, 0, 72), note_off(10, 0, 72),
                         note_off(20, 0, 60), note_off(20, 0, 64), note_off(20, 0, 67)})}});
  EXPECT_EQ(read.analysis->facts().notes, 5u);
  EXPECT_EQ(read.analysis->facts().polyphony, 5u);
  EXPECT_TRUE(read.findings.empty());  // nothing reported without the music check
}

// A song whose faults of the notes and of the time come in turn, call after call, for many
// more calls than the two parts of the reading tell each other at once.
held_file faults_in_turn() {
  held_file file;
  held_track resets, overlaps, chords;
  for (std::uint64_t bar = 0; bar < 400; ++bar) {
    std::uint64_t at = bar * 100;
    resets.push_back(exclusive(at, gs_reset));
    resets.push_back(note_on(at + 1, 1, 60));
    resets.push_back(note_off(at + 2, 1, 60));
    overlaps.push_back(note_on(at + 1, 2, 50));
    overlaps.push_back(note_on(at + 1, 2, 50));
    overlaps.push_back(note_off(at + 3, 2, 50));
    for (unsigned i = 0; i < 30; ++i) chords.push_back(note_on(at + 1, 3, 30 + i));
    for (unsigned i = 0; i < 30; ++i) chords.push_back(note_off(at + 50, 3, 30 + i));
  }
  overlaps.push_back(note_on(40000, 2, 70));  // stuck
  file.tracks = {ended(resets), ended(overlaps), ended(chords)};
  return file;
}

std::vector<std::string> findings_text(const music_read& read) {
  std::vector<std::string> text;
  for (const music::music_finding& f : read.findings) {
    text.push_back(std::string(music::kind_name(f.kind)) + " " + std::to_string(f.offset) + " " +
                   std::to_string(f.track) + " @" + std::to_string(f.tick) + ": " + f.message);
  }
  return text;
}

// Read on threads, as a large file is, the music gives the findings of one thread, in its order.
TEST(MusicChecks, ThreadsGiveTheFindingsOfOneThread) {
  SEQLIST_SKIP_ON_WASM("no thread starts in this build");
  std::vector<held_file> files = {faults_in_turn()};
  for (const check_case& c : check_cases) files.push_back({1, 500, c.tracks});
  for (const char* module : {"sc-55", "mt-32"}) {
    music::analysis_options options;
    options.module = music::find_target(module);
    for (const held_file& file : files) {
      std::vector<std::string> alone = findings_text(read_held(file, options));
      for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(findings_text(read_held(file, options, true)), alone) << module;
      }
    }
  }
  music::analysis_options options;
  options.module = music::find_target("sc-55");
  EXPECT_GT(read_held(files.front(), options).findings.size(), 1000u);
}

// Findings come in the order of the events that end them, which decides the ones kept: a
// stretch over the voices ends at the first event after its last tick, even one that changes no
// note, and its finding comes before the time's findings at that event.
TEST(MusicChecks, AStretchIsReportedAtTheEventThatEndsIt) {
  // 25 notes at once from tick 0 to tick 10, one more than the SC-55 plays, then a controller.
  held_track chord_then_controller;
  for (unsigned i = 0; i < 25; ++i) chord_then_controller.push_back(note_on(0, 0, 40 + i));
  for (unsigned i = 0; i < 25; ++i) chord_then_controller.push_back(note_off(10, 0, 40 + i));
  chord_then_controller.push_back(control(11, 0, 7, 100));
  held_track reset = {exclusive(10, gs_reset), control(11, 1, 7, 100)};
  music::analysis_options options;
  options.module = music::find_target("sc-55");
  for (bool on_threads : {false, true}) {
    if (on_threads && !strict::threads_start) continue;
    music_read read =
        read_held({1, 500, {ended(chord_then_controller), ended(reset)}}, options, on_threads);
    std::vector<std::string> kinds;
    for (const music::music_finding& f : read.findings) kinds.push_back(music::kind_name(f.kind));
    auto polyphony = std::find(kinds.begin(), kinds.end(), "polyphony");
    auto reset_wait = std::find(kinds.begin(), kinds.end(), "reset-wait");
    ASSERT_NE(polyphony, kinds.end());
    ASSERT_NE(reset_wait, kinds.end());
    EXPECT_LT(polyphony, reset_wait) << (on_threads ? "on threads" : "on one thread");
  }
}

TEST(MusicChecks, KnowsTheTargets) {
  for (const char* name :
       {"gm", "sc-55", "sc-55mk2", "sc-88", "sc-8850", "mu50", "mu80", "tg100", "mt-32"}) {
    EXPECT_NE(music::find_target(name), nullptr) << name;
  }
  EXPECT_EQ(music::find_target("sc-55mk3"), nullptr);
}

}  // namespace
}  // namespace seqlist::testing
