// The music's time as seqcheck reads it, against an independent reading: mido's MidiFile.length
// and its tick2second and tempo2bpm (Debian's python3-mido), on small files of tempo changes,
// meters and tracks, agreeing to the millisecond.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "support/midi_bytes.h"
#include "support/run_seqcheck.h"
#include "support/skip_on_wasm.h"

namespace seqlist::testing {
namespace {

// Seven bits a byte, most significant first, with the high bit set on all but the last byte: 960
// becomes 0x87 0x40. Zero still gives one byte, as a delta time must.
bytes vlq(std::uint32_t value) {
  bytes out{static_cast<std::uint8_t>(value & 0x7F)};
  while ((value >>= 7) != 0)
    out.insert(out.begin(), static_cast<std::uint8_t>(0x80 | (value & 0x7F)));
  return out;
}

// A track's events, each a delta time and its bytes, then its end.
bytes track_of(const std::vector<std::pair<std::uint32_t, bytes>>& events) {
  // Times here are deltas, so they add up: in the last case below the note falls at 7 + 13 + 101 +
  // 999 = tick 1120.
  bytes out;
  for (const auto& [delta, data] : events) out = concat({out, vlq(delta), data});
  return concat({out, {0x00, 0xFF, 0x2F, 0x00}});
}

// The meta event holds the tempo in three bytes, high byte first, so a value above 0xFFFFFF would
// lose its upper bits.
bytes tempo(std::uint32_t microseconds) {
  return {0xFF,
          0x51,
          0x03,
          static_cast<std::uint8_t>(microseconds >> 16),
          static_cast<std::uint8_t>(microseconds >> 8),
          static_cast<std::uint8_t>(microseconds)};
}

// The lower number is given as a power of two: meter(6, 3) is 6/8.
bytes meter(std::uint8_t beats, std::uint8_t power) {
  return {0xFF, 0x58, 0x04, beats, power, 24, 8};
}

const bytes note_on = {0x90, 60, 100};  // never released: a stuck note, placed in the music

struct mido_case {
  const char* what;
  bytes file;
  // Both numbers count from zero, and the index counts every event of the track: "0:1" is the note
  // after a program change, "0:3" the one after three tempos. Adding an event before the note
  // means changing this too.
  std::string place;  // TRACK:INDEX of the stuck note, as the script takes it
};

std::vector<mido_case> mido_cases() {
  // Each note comes after at least one tempo change, so its time depends on summing stretches of
  // different speed. The release of key 61 in the second case leaves key 60 sounding and only
  // lengthens its track.
  return {
      {"tempo changes in the first track",
       midi_file({track_of({{0, tempo(500000)},
                            {960, tempo(400000)},
                            {960, tempo(750000)},
                            {1920, {0xFF, 0x01, 0x01, 'x'}}}),
                  track_of({{2400, note_on}})}),
       "1:0"},
      {"6/8 then 3/4 at 90 beats a minute",
       midi_file({track_of({{0, tempo(666667)}, {0, meter(6, 3)}, {2880, meter(3, 2)}}),
                  track_of({{3000, note_on}, {5000, {0x80, 61, 0}}})}),
       "1:0"},
      {"a tempo in the second track applies to the first",
       midi_file({track_of({{100, {0xC0, 0}}, {1000, note_on}}),
                  track_of({{480, tempo(300000)}, {480, tempo(1200000)}})}),
       "0:1"},
      {"many small changes",
       midi_file({track_of(
           {{7, tempo(512345)}, {13, tempo(987654)}, {101, tempo(333333)}, {999, note_on}})}),
       "0:3"},
  };
}

// The first number after `member` in `text`.
double number_after(const std::string& text, const std::string& member) {
  // A missing member gives NAN, which is near nothing, so the comparison fails instead of passing
  // on a made-up zero.
  std::size_t at = text.find(member);
  return at == std::string::npos ? NAN : std::stod(text.substr(at + member.size()));
}

// The line of `text` that holds `word`.
std::string line_with(const std::string& text, const std::string& word) {
  // Without the word the result is empty, which number_after then turns into NAN.
  std::size_t at = text.find(word);
  if (at == std::string::npos) return "";
  std::size_t begin = text.rfind('\n', at);
  begin = begin == std::string::npos ? 0 : begin + 1;
  return text.substr(begin, text.find('\n', at) - begin);
}

// Reads pairs of a name and a number from the script's output, and gives an empty map if the
// command cannot be started.
std::map<std::string, double> mido_reading(const std::string& path, const std::string& place) {
  std::string command = std::string(SEQLIST_MIDO_PYTHON) +
                        " " SEQLIST_SOURCE_DIR "/tests/music_time_with_mido.py '" + path + "' " +
                        place;
  std::map<std::string, double> values;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return values;
  char name[64];
  double value = 0, high = 0;
  while (std::fscanf(pipe, "%63s %lf", name, &value) == 2) {
    values[name] = value;
    // The bpm entry carries a second number, the highest tempo. It has to be taken here, or the
    // next round would read it as a name.
    if (std::string(name) == "bpm" && std::fscanf(pipe, "%lf", &high) == 1)
      values["bpm_max"] = high;
  }
  pclose(pipe);
  return values;
}

TEST(MusicTimeWithMido, DurationsPlacesAndTemposAgreeToTheMillisecond) {
  SEQLIST_SKIP_ON_WASM("a WebAssembly module under Node starts no Python");
  if (std::string(SEQLIST_MIDO_PYTHON).empty()) GTEST_SKIP() << "python3-mido is not installed";
  for (const mido_case& c : mido_cases()) {
    SCOPED_TRACE(c.what);
    std::string path = write_scratch_file("time.mid", c.file);
    command_result ours = run_seqcheck({"--json", "--music", "time.mid"});
    std::map<std::string, double> theirs = mido_reading(path, c.place);
    // Indexing the map below creates a zero for a missing name, so a script that printed nothing
    // must be caught first.
    ASSERT_EQ(theirs.count("length"), 1u);
    EXPECT_NEAR(number_after(ours.out, "\"duration\":"), theirs["length"], 0.0005);
    // The search is narrowed to the stuck note's line because other lines may have a "seconds"
    // member of their own.
    EXPECT_NEAR(number_after(line_with(ours.out, "stuck-note"), "\"seconds\":"), theirs[c.place],
                0.0005);
    EXPECT_NEAR(number_after(ours.out, "\"bpm_min\":"), theirs["bpm"], 0.005);
    EXPECT_NEAR(number_after(ours.out, "\"bpm_max\":"), theirs["bpm_max"], 0.005);
  }
}

}  // namespace
}  // namespace seqlist::testing
