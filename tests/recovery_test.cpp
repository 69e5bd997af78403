// The repair of damaged files keeps their music: each track is found where its ID stands, so one
// wrong length, a stray byte or a damaged header loses nothing outside the damage, and damage
// with a known answer gives the original back byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "repair/standardize.h"
#include "strict/file_reading.h"
#include "support/midi_bytes.h"
#include "support/repair_bytes.h"
#include "support/skip_on_wasm.h"

namespace seqlist::testing {
namespace {

using strict::finding;
using strict::finding_kind;

// A note as a player hears it: its tick, channel and key.
using note = std::tuple<std::uint64_t, int, int>;

// The sounding note-ons of each track of a standard file.
std::vector<std::vector<note>> notes_by_track(const bytes& file) {
  collected_findings none;
  strict::file_reading reading(file.data(), static_cast<std::int64_t>(file.size()), none);
  std::vector<std::vector<note>> tracks;
  for (std::size_t t = 0; t < reading.tracks().size(); ++t) {
    std::vector<note> notes;
    strict::track_reader events = reading.events(t);
    strict::event e;
    while (events.next(e)) {
      if ((e.status & 0xF0) == 0x90 && e.data[1] != 0) {
        notes.emplace_back(e.tick, e.status & 0x0F, e.data[0]);
      }
    }
    tracks.push_back(notes);
  }
  return tracks;
}

// A song of three tracks, each of notes in running status with a program and a name, as
// sequencers write them: standard, so that its repair is itself.
bytes song() {
  bytes conductor = {0x00, 0xFF, 0x03, 0x04, 'S',  'o',  'n',  'g',  0x00, 0xFF, 0x51, 0x03,
                     0x07, 0xA1, 0x20, 0x00, 0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08};
  std::vector<bytes> tracks = {conductor};
  for (std::uint8_t channel : {std::uint8_t{0}, std::uint8_t{9}}) {
    bytes t = {0x00,
               0xFF,
               0x03,
               0x04,
               'P',
               'a',
               'r',
               't',
               0x00,
               static_cast<std::uint8_t>(0xC0 | channel),
               0x05,
               0x00,
               static_cast<std::uint8_t>(0x90 | channel)};
    for (std::uint8_t i = 0; i < 24; ++i) {
      std::uint8_t key = static_cast<std::uint8_t>(48 + (i * 5 + channel) % 30);
      if (i > 0) t.push_back(0x00);
      t.insert(t.end(), {key, 0x64, 0x83, 0x60, key, 0x00});
    }
    tracks.push_back(t);
  }
  for (bytes& t : tracks) t.insert(t.end(), {0x00, 0xFF, 0x2F, 0x00});
  return midi_file(tracks);
}

// Where each chunk of a file stands, as its lengths say.
std::vector<std::size_t> chunk_offsets(const bytes& file) {
  std::vector<std::size_t> offsets;
  for (std::size_t at = 0; at + 8 <= file.size();) {
    offsets.push_back(at);
    at += 8 + (std::size_t{file[at + 4]} << 24 | std::size_t{file[at + 5]} << 16 |
               std::size_t{file[at + 6]} << 8 | file[at + 7]);
  }
  return offsets;
}

bytes with_length(bytes file, std::size_t chunk, std::int64_t change) {
  std::size_t at = chunk_offsets(file)[chunk] + 4;
  std::uint32_t length = std::uint32_t{file[at]} << 24 | std::uint32_t{file[at + 1]} << 16 |
                         std::uint32_t{file[at + 2]} << 8 | file[at + 3];
  length = static_cast<std::uint32_t>(length + change);
  for (int i = 0; i < 4; ++i) file[at + i] = static_cast<std::uint8_t>(length >> (24 - 8 * i));
  return file;
}

bytes inserted(bytes file, std::size_t at, const bytes& extra) {
  file.insert(file.begin() + static_cast<std::ptrdiff_t>(at), extra.begin(), extra.end());
  return file;
}

bytes with_byte(bytes file, std::size_t at, std::uint8_t value) {
  file[at] = value;
  return file;
}

std::vector<std::string> kinds_of(const std::vector<finding>& changes) {
  std::vector<std::string> kinds;
  for (const finding& f : changes) kinds.emplace_back(strict::kind_name(f.kind));
  std::sort(kinds.begin(), kinds.end());
  return kinds;
}

// Damage with a known answer: the repair gives the original back, with these findings.
TEST(Recovery, DamageWithAKnownAnswerGivesTheOriginalBack) {
  const bytes original = song();
  ASSERT_TRUE(standardize_bytes(original).changes.empty());
  const std::size_t second = chunk_offsets(original)[2];
  const struct {
    const char* what;
    bytes damaged;
    std::vector<std::string> kinds;
  } cases[] = {
      {"a track length one short", with_length(original, 1, -1), {"track-length"}},
      {"a track length far short", with_length(original, 1, -40), {"track-length"}},
      {"a track length too long", with_length(original, 1, 7), {"track-length"}},
      {"the last track's length too long", with_length(original, 3, 90), {"track-length"}},
      {"a track length running past the file", with_length(original, 2, 100000), {"track-length"}},
      {"the header's length field damaged", with_byte(original, 5, 0xB1), {"header-length"}},
      {"the header's length field zero", with_byte(original, 7, 0), {"header-length"}},
      {"a wrong track count", with_byte(original, 11, 7), {"track-count"}},
      {"stray bytes between two tracks", inserted(original, second, {1, 2, 3}), {"stray-bytes"}},
      {"zeros between two tracks", inserted(original, second, bytes(8, 0)), {"stray-bytes"}},
      {"random bytes between two tracks",
       inserted(original, second, {0x9A, 0x12, 0xFF, 0x4D, 0x00, 0xF0, 0x33}),
       {"stray-bytes"}},
      {"zero padding after the last track",
       inserted(original, original.size(), bytes(64, 0)),
       {"trailing-bytes"}},
      {"a length that takes in zero padding",
       inserted(with_length(original, 1, 3), second, {0x00, 0x00, 0x00}),
       {"track-length"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    repaired r = standardize_bytes(c.damaged);
    EXPECT_EQ(r.file, original);
    EXPECT_EQ(kinds_of(r.changes), c.kinds);
  }
}

// Chunks that the format allows are no damage: they are kept, with no finding.
TEST(Recovery, ChunksOfOtherTypesAreKept) {
  const bytes original = song();
  const bytes xf =
      concat({original, {'X', 'F', 'I', 'H', 0, 0, 0, 2, 1, 2}, {'X', 'F', 'K', 'M', 0, 0, 0, 0}});
  repaired r = standardize_bytes(xf);
  EXPECT_EQ(r.file, xf);
  EXPECT_TRUE(r.changes.empty());
}

// A damaged status byte makes the track read out of step: the stretch is found where the
// reading goes wrong, one finding for it, and nothing read out of step becomes an event; the
// notes before it and the other tracks are kept.
TEST(Recovery, AStretchReadOutOfStepIsDroppedWhole) {
  const bytes original = song();
  const std::size_t track = chunk_offsets(original)[3];
  // The key of the drum track's 10th note becomes a program change's status: read as they
  // stand, the rest of the track would be programs.
  const std::size_t damaged_at = track + 8 + 13 + 6 + 8 * 7 + 1;
  repaired r = standardize_bytes(with_byte(original, damaged_at, 0xC5));
  std::vector<std::vector<note>> before = notes_by_track(original);
  std::vector<std::vector<note>> after = notes_by_track(r.file);
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after[1], before[1]);
  // Only the damaged note is lost, and nothing is invented.
  std::vector<note> lost = before[2];
  lost.erase(lost.begin() + 9);
  EXPECT_EQ(after[2], lost);
  ASSERT_EQ(kinds_of(r.changes), std::vector<std::string>{"out-of-step"});
  EXPECT_EQ(r.changes[0].offset, static_cast<std::int64_t>(damaged_at - 1));
  EXPECT_EQ(standardize_bytes(r.file).changes.size(), 0u);
}

// Every note of a track that the damage does not touch is kept: for every cut of the file and
// every change of a byte of a chunk header (ID or length), the repair keeps the notes of every
// track before the damage, and of every track after it where the damage is in a header.
TEST(Recovery, DamageLosesNoNoteOutsideItsTrack) {
  const bytes original = song();
  const std::vector<std::vector<note>> notes = notes_by_track(original);
  const std::vector<std::size_t> chunks = chunk_offsets(original);
  int compared = 0;
  for (std::size_t cut = 1; cut < original.size(); ++cut) {
    bytes file(original.begin(), original.begin() + static_cast<std::ptrdiff_t>(cut));
    std::vector<std::vector<note>> kept = notes_by_track(standardize_bytes(file).file);
    std::size_t whole = static_cast<std::size_t>(
        std::upper_bound(chunks.begin() + 1, chunks.end(), cut - 8) - chunks.begin() - 1);
    for (std::size_t t = 0; t + 1 < whole && t < kept.size(); ++t) {
      ASSERT_EQ(kept[t], notes[t]) << "cut at " << cut << ", track " << t;
      ++compared;
    }
  }
  for (std::size_t c = 0; c < chunks.size(); ++c) {
    for (std::size_t at = chunks[c]; at < chunks[c] + 8; ++at) {
      for (int value = 0; value < 256; value += 3) {
        bytes file = with_byte(original, at, static_cast<std::uint8_t>(value));
        std::vector<std::vector<note>> kept = notes_by_track(standardize_bytes(file).file);
        // The notes of every track but the damaged one, in their order.
        for (std::size_t t = 0; t < notes.size(); ++t) {
          if (t + 1 == c) continue;
          bool found = std::find(kept.begin(), kept.end(), notes[t]) != kept.end();
          ASSERT_TRUE(found || notes[t].empty())
              << "byte " << at << " set to " << value << ": track " << t << " lost";
          ++compared;
        }
      }
    }
  }
  EXPECT_GT(compared, 1000);
}

// A reading of a file as text: its tracks where they stand and every finding, whole.
std::string reading_text(const bytes& file, std::int64_t side_by_side_bytes) {
  collected_findings found;
  strict::reading_options options;
  options.side_by_side_bytes = side_by_side_bytes;
  strict::file_reading reading(file.data(), static_cast<std::int64_t>(file.size()), found, options);
  std::string text;
  for (const strict::track_chunk& t : reading.tracks()) {
    text += "track " + std::to_string(t.number) + " at " + std::to_string(t.offset) + ": " +
            std::to_string(t.span.begin) + "-" + std::to_string(t.span.end) +
            (t.span.ends_at_end_of_track ? " to its end" : "") +
            (t.span.file_ends_there ? " cut" : "") + "\n";
  }
  for (const finding& f : found.all) {
    text += std::string(strict::kind_name(f.kind)) + " " + std::to_string(f.offset) + " " +
            std::to_string(f.track) + " @" + std::to_string(f.tick) + " " + f.message + "; " +
            f.action + "\n";
  }
  return text;
}

// The tracks of a large file are first read side by side on threads; what is read is the same
// as one after the other, whatever the damage: here on every cut of a file and on changes of
// every byte of its chunk headers and of its first events.
TEST(Recovery, TracksReadSideBySideReadAsOneAfterTheOther) {
  SEQLIST_SKIP_ON_WASM("no thread starts in this build");
  const bytes original = song();
  std::vector<bytes> files;
  for (std::size_t cut = 1; cut < original.size(); cut += 7) {
    files.emplace_back(original.begin(), original.begin() + static_cast<std::ptrdiff_t>(cut));
  }
  for (std::size_t c : chunk_offsets(original)) {
    for (std::size_t at = c; at < c + 16 && at < original.size(); ++at) {
      for (int value : {0x00, 0x01, 0x2F, 0x7F, 0x80, 0x90, 0xF0, 0xFF}) {
        files.push_back(with_byte(original, at, static_cast<std::uint8_t>(value)));
      }
    }
  }
  files.push_back(inserted(original, chunk_offsets(original)[2], {1, 2, 3}));
  // A first track that reads with a finding, and so is not taken at its length, holding a text
  // whose bytes look like a track chunk that ends where the next track does: the chain of
  // lengths and the reading disagree on where the second track starts.
  const bytes second = {0x00, 0xFF, 0x01, 0x04, 't', 'e', 'x', 't', 0x00, 0xFF, 0x2F, 0x00};
  // From the fake chunk's data, at 40, to the second track's end, at 54 + 12.
  const std::uint8_t fake_end = 54 + 12 - 40;
  const bytes first = {0x80, 0x80, 0x80, 0x80, 0x00, 0xFF,     0x01, 0x0C, 'a',  'b',  'M',  'T',
                       'r',  'k',  0x00, 0x00, 0x00, fake_end, 'c',  'd',  0x00, 0xFF, 0x2F, 0x00};
  files.push_back(midi_file({first, second, {0x00, 0xFF, 0x2F, 0x00}}));
  for (const bytes& file : files) {
    ASSERT_EQ(reading_text(file, 0), reading_text(file, INT64_MAX));
  }
}

}  // namespace
}  // namespace seqlist::testing
