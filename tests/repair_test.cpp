// The repair over MIDI bytes: each construct that strict readers refuse or misread is changed as
// the table says and reported with its kind and place; a standard file comes back as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "fixtures/hostile_files.h"
#include "repair/standardize.h"
#include "sample/sample_midi.h"
#include "support/midi_bytes.h"
#include "support/repair_bytes.h"

namespace seqlist::testing {
namespace {

using strict::finding;
using strict::finding_kind;

// The leading zero is the event's own delta time, so these four bytes can follow any complete
// event and end the track at the same tick.
const bytes end_of_track = {0x00, 0xFF, 0x2F, 0x00};

// The events come in by value, so the end is appended to a copy and the caller's bytes stay usable
// as expected output.
bytes with_end(bytes events) {
  events.insert(events.end(), end_of_track.begin(), end_of_track.end());
  return events;
}

// A format-1 file of one track that holds `events`, then its end.
bytes one_track(const bytes& events) {
  return midi_file({with_end(events)});
}

// One finding as a case expects it. The track is counted from 0, and -1 marks a finding that
// belongs to the file and not to a track, such as a wrong track count. Message and action have no
// field here because they are only checked for being non-empty.
struct expected_change {
  finding_kind kind;
  std::int64_t offset;
  std::int64_t track;
};

// Output is compared byte for byte, and the changes must be listed in the order the repair reports
// them, since they are matched by index.
struct repair_case {
  const char* what;
  bytes input;
  bytes output;
  std::vector<expected_change> changes;
};

// Offsets in a one-track file: the track's data start at 22.
constexpr std::int64_t data_at = 22;

// Runs one case in two passes: the damaged input must give the expected file and findings, then
// the repaired file goes through the repair again and must give no finding. The second pass
// catches a repair whose own output would need repairing.
void expect_repair(const repair_case& c) {
  SCOPED_TRACE(c.what);
  repaired r = standardize_bytes(c.input);
  EXPECT_EQ(r.file, c.output);
  // Both lists are indexed together below, so a difference in count has to end this function here;
  // the caller still goes on to its next case.
  ASSERT_EQ(r.changes.size(), c.changes.size());
  for (std::size_t i = 0; i < c.changes.size(); ++i) {
    SCOPED_TRACE(r.changes[i].message);
    // Kinds are compared by name so that a failure prints words.
    EXPECT_EQ(strict::kind_name(r.changes[i].kind),
              std::string(strict::kind_name(c.changes[i].kind)));
    EXPECT_EQ(r.changes[i].offset, c.changes[i].offset);
    EXPECT_EQ(r.changes[i].track, c.changes[i].track);
    EXPECT_FALSE(r.changes[i].message.empty());
    EXPECT_FALSE(r.changes[i].action.empty());
  }
  // What the repair wrote is standard.
  EXPECT_TRUE(standardize_bytes(r.file).changes.empty());
}

// Events that are dropped must not move the later ones, so their delta times are added to the next
// event kept: the three system messages at 1, 2 and 3 ticks leave the note with a delta of 6.
// Likewise, a merged F7 packet passes its delta of 6 on to the note, while its 3 bytes join the 2
// of the F0 message for a length of 5.
TEST(Repair, EventsInATrack) {
  // Findings point at the start of an event, which is its delta time, except data_byte, which
  // points at the byte itself. In the clamping case 81 80 80 80 00 is 2^28, one more than FF FF FF
  // 7F can hold, and 90 80 80 80 00 is 2^32, which would become 0 in 32 bits. For the Roland
  // message, 40 + 00 + 7F + 00 is 191, or 63 modulo 128, and 128 - 63 gives the checksum 65, hex
  // 41.
  const repair_case cases[] = {
      {"data bytes of 0x80 or more are clamped",
       one_track({0x00, 0x90, 0x80, 0xC0}),
       one_track({0x00, 0x90, 0x7F, 0x7F}),
       {{finding_kind::data_byte, data_at + 2, 0}, {finding_kind::data_byte, data_at + 3, 0}}},
      {"a stray data byte is dropped and its delta carried",
       one_track({0x10, 0x4D, 0x20, 0x90, 0x3C, 0x40}),
       one_track({0x30, 0x90, 0x3C, 0x40}),
       {{finding_kind::no_status, data_at, 0}}},
      {"system messages are dropped with their data",
       one_track({0x01, 0xF2, 0x10, 0x20, 0x02, 0xF8, 0x03, 0xF5, 0x07, 0x00, 0x90, 0x3C, 0x40}),
       one_track({0x06, 0x90, 0x3C, 0x40}),
       {{finding_kind::system_message, data_at, 0},
        {finding_kind::system_message, data_at + 4, 0},
        {finding_kind::system_message, data_at + 6, 0}}},
      {"running status after a meta event gets its status written out",
       one_track({0x00, 0x90, 0x3C, 0x40, 0x00, 0xFF, 0x01, 0x01, 'a', 0x00, 0x3E, 0x40}),
       one_track({0x00, 0x90, 0x3C, 0x40, 0x00, 0xFF, 0x01, 0x01, 'a', 0x00, 0x90, 0x3E, 0x40}),
       {{finding_kind::running_status, data_at + 9, 0}}},
      {"key signatures no reader decodes",
       one_track({0x00, 0xFF, 0x59, 0x02, 0xF0, 0x03}),
       one_track({0x00, 0xFF, 0x59, 0x02, 0xF9, 0x00}),
       {{finding_kind::key_signature, data_at, 0}, {finding_kind::key_signature, data_at, 0}}},
      {"F7 packets merge into the F0 message they continue; a lone F7 is dropped",
       one_track({0x00, 0xF7, 0x01, 0xFA, 0x05, 0xF0, 0x02, 0x7E, 0x7F, 0x06, 0xF7, 0x03, 0x09,
                  0x01, 0xF7, 0x00, 0x90, 0x3C, 0x40}),
       one_track({0x05, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7, 0x06, 0x90, 0x3C, 0x40}),
       {{finding_kind::exclusive_packet, data_at, 0},
        {finding_kind::exclusive_packet, data_at + 9, 0}}},
      {"a delta time past four bytes is clamped, also one that wraps in 32 bits",
       one_track({0x81, 0x80, 0x80, 0x80, 0x00, 0x90, 0x3C, 0x40, 0x90, 0x80, 0x80, 0x80, 0x00,
                  0x3C, 0x00}),
       one_track({0xFF, 0xFF, 0xFF, 0x7F, 0x90, 0x3C, 0x40, 0xFF, 0xFF, 0xFF, 0x7F, 0x3C, 0x00}),
       {{finding_kind::delta_time, data_at, 0}, {finding_kind::delta_time, data_at + 8, 0}}},
      {"a delta time written in more than four bytes is written in the fewest",
       one_track({0x80, 0x80, 0x80, 0x80, 0x05, 0x90, 0x3C, 0x40}),
       one_track({0x05, 0x90, 0x3C, 0x40}),
       {{finding_kind::delta_time, data_at, 0}}},
      {"a tempo short of its three bytes is dropped, a time signature cut to its four",
       one_track({0x10, 0xFF, 0x51, 0x02, 0x07, 0xA1, 0x00, 0xFF, 0x58, 0x05, 4, 2, 24, 8, 9, 0x00,
                  0x90, 0x3C, 0x40}),
       one_track({0x10, 0xFF, 0x58, 0x04, 4, 2, 24, 8, 0x00, 0x90, 0x3C, 0x40}),
       {{finding_kind::meta_length, data_at, 0}, {finding_kind::meta_length, data_at + 6, 0}}},
      {"time signatures no reader takes are dropped, their delta times carried",
       one_track({0x10, 0xFF, 0x58, 0x04, 0,  2, 24,   8,    0x20, 0xFF,
                  0x58, 0x04, 4,    47,   24, 8, 0x00, 0x90, 0x3C, 0x40}),
       one_track({0x30, 0x90, 0x3C, 0x40}),
       {{finding_kind::time_signature, data_at, 0},
        {finding_kind::time_signature, data_at + 8, 0}}},
      {"a wrong Roland checksum is fixed",
       one_track({0x00, 0xF0, 0x0A, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x00, 0xF7}),
       one_track({0x00, 0xF0, 0x0A, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7}),
       {{finding_kind::roland_checksum, data_at, 0}}},
  };
  // A failed assertion leaves only expect_repair, so one bad case does not keep the rest from
  // running.
  for (const repair_case& c : cases) expect_repair(c);
}

// A cut event gives two findings: one where the event starts and one for the missing end, placed
// where the track's data stop. With the 4-byte note first and then the 3 bytes 00 90 3C, these are
// at data_at + 4 and data_at + 7.
TEST(Repair, EndsOfTracksAndCutEvents) {
  const bytes note = {0x00, 0x90, 0x3C, 0x40};
  // Inputs are built with midi_file directly because one_track would append the very end that
  // these tracks lack or misplace. The expected files use one_track where a proper end must
  // follow.
  const repair_case cases[] = {
      {"a missing end is added",
       midi_file({note}),
       one_track(note),
       {{finding_kind::end_of_track, data_at + 4, 0}}},
      {"an end with events after it is dropped, its delta carried",
       midi_file({{0x10, 0xFF, 0x2F, 0x00, 0x00, 0x90, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00}}),
       one_track({0x10, 0x90, 0x3C, 0x40}),
       {{finding_kind::end_of_track, data_at, 0}}},
      {"an end with data is written without",
       midi_file({{0x00, 0xFF, 0x2F, 0x01, 0x00}}),
       midi_file({end_of_track}),
       {{finding_kind::end_of_track, data_at, 0}}},
      {"a status without its data at the end of the track",
       midi_file({{0x00, 0x90, 0x3C, 0x40, 0x00, 0x90, 0x3C}}),
       one_track(note),
       {{finding_kind::cut_event, data_at + 4, 0}, {finding_kind::end_of_track, data_at + 7, 0}}},
      {"a lone delta time",
       midi_file({{0x00, 0x90, 0x3C, 0x40, 0x81}}),
       one_track(note),
       {{finding_kind::cut_event, data_at + 4, 0}, {finding_kind::end_of_track, data_at + 5, 0}}},
      {"a meta event whose length runs past the track",
       midi_file({{0x00, 0x90, 0x3C, 0x40, 0x00, 0xFF, 0x01, 0x10, 'a'}}),
       one_track(note),
       {{finding_kind::cut_event, data_at + 4, 0}, {finding_kind::end_of_track, data_at + 9, 0}}},
  };
  for (const repair_case& c : cases) expect_repair(c);
}

// Offsets here count from the start of the file: the format stands at 8, the track count at 10,
// the division at 12 and the first chunk at 14. Only the overlong track length is reported with a
// track number; the other findings carry -1.
TEST(Repair, HeaderAndChunks) {
  // The smallest track, 8 bytes of chunk header and 4 of data. Chunks after the 14-byte header
  // therefore start at 14, 26 and 38, and a foreign chunk of 9 bytes at 26 puts the trailing bytes
  // at 47.
  const bytes track = track_chunk(end_of_track);
  const bytes two_tracks = concat({header_chunk(2), track, track});
  const repair_case cases[] = {
      {"the header counts the tracks the file holds",
       concat({header_chunk(3), track, track}),
       two_tracks,
       {{finding_kind::track_count, 10, -1}}},
      {"a second header ends the file",
       concat({header_chunk(2), track, track, header_chunk(1), track}),
       two_tracks,
       {{finding_kind::second_header, 38, -1}}},
      {"a chunk of another type goes after the tracks, trailing bytes are dropped",
       concat({header_chunk(2), track, bytes{'X', 'F', 'I', 'H', 0, 0, 0, 1, 9}, track,
               bytes{0, 0xFA}}),
       concat({header_chunk(2), track, track, bytes{'X', 'F', 'I', 'H', 0, 0, 0, 1, 9}}),
       {{finding_kind::foreign_chunk, 26, -1}, {finding_kind::trailing_bytes, 47, -1}}},
      {"a track whose ID is damaged is read as a track",
       concat({header_chunk(2), track, bytes{'E', 'T', 'r', 'k', 0, 0, 0, 4, 0, 0xFF, 0x2F, 0}}),
       two_tracks,
       {{finding_kind::foreign_chunk, 26, -1}}},
      {"no track left",
       header_chunk(0),
       concat({header_chunk(1), track}),
       {{finding_kind::no_track, 14, -1}}},
      {"format 0 with several tracks becomes 1, a format above 2 is 1 or 0",
       concat({bytes{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 7, 0, 1, 0, 0}, track}),
       concat({bytes{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96}, track}),
       {{finding_kind::header_format, 8, -1}, {finding_kind::division, 12, -1}}},
      {"a longer header loses its extra bytes",
       concat({bytes{'M', 'T', 'h', 'd', 0, 0, 0, 8, 0, 1, 0, 1, 1, 0xE0, 0xAA, 0xBB}, track}),
       concat({header_chunk(1), track}),
       {{finding_kind::header_length, 0, -1}}},
      {"a track that runs past the end of the file",
       concat({header_chunk(1), track_claiming(256, with_end({0x00, 0x90, 0x3C, 0x40}))}),
       one_track({0x00, 0x90, 0x3C, 0x40}),
       {{finding_kind::track_length, 14, 0}}},
  };
  for (const repair_case& c : cases) expect_repair(c);
}

// A listing shows only the low byte of the count: 300 tracks counted as 44 are no change there,
// though they are in a file.
TEST(Repair, TrackCountKnownByItsLowByte) {
  // An end alone is enough for each track, as only their number matters here.
  bytes file = midi_file(std::vector<bytes>(300, end_of_track));  // the count's low byte only
  bytes counted = file;
  // Byte 10 is the high byte of the big-endian count: 300 >> 8 is 1, and 1 * 256 + 44 makes 300
  // again.
  counted[10] = 300 >> 8;
  repair::standardize_options listed;
  listed.reading.count_low_byte_only = true;
  repaired from_listing = standardize_bytes(file, listed);
  // The full count is written even though no finding is reported; the option silences the report
  // and not the correction.
  EXPECT_EQ(from_listing.file, counted);
  EXPECT_TRUE(from_listing.changes.empty());
  repaired from_file = standardize_bytes(file);
  EXPECT_EQ(from_file.file, counted);
  ASSERT_EQ(from_file.changes.size(), 1u);
  EXPECT_EQ(from_file.changes[0].kind, finding_kind::track_count);
}

// A wrapper of the sizes given around `smf`, then `tail`.
bytes riff_wrapped(std::uint32_t riff, std::uint32_t data, const bytes& smf, const bytes& tail) {
  // RIFF sizes are little-endian, unlike the lengths of MIDI chunks. They stand at 4 and 16 in
  // this 20-byte head and are written just as given, so that a test can pass wrong ones.
  bytes head = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'R', 'M', 'I', 'D', 'd', 'a', 't', 'a', 0, 0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    head[4 + i] = static_cast<std::uint8_t>(riff >> (8 * i));
    head[16 + i] = static_cast<std::uint8_t>(data >> (8 * i));
  }
  return concat({head, smf, tail});
}

TEST(Repair, RiffWrapperKeptWithItsSizesComputed) {
  const bytes smf = one_track({0x00, 0x90, 0x3C, 0x40});
  auto size = static_cast<std::uint32_t>(smf.size());
  // The RIFF size covers what follows it: 4 bytes of form type, 8 of the data chunk's header and
  // the MIDI file. For the 30 bytes here that is 42.
  const bytes good = riff_wrapped(size + 12, size, smf, {});
  EXPECT_EQ(standardize_bytes(good).file, good);
  EXPECT_TRUE(standardize_bytes(good).changes.empty());
  // The chunks after the data chunk are kept as they stand, when the sizes say so and when not.
  const bytes info = {'L', 'I', 'S', 'T', 4, 0, 0, 0, 'I', 'N', 'F', 'O'};
  // The LIST chunk adds its 8-byte header and 4 bytes of data to the RIFF size, which becomes 54,
  // while the data size stays 30.
  const bytes with_info = riff_wrapped(size + 12 + 12, size, smf, info);
  EXPECT_EQ(standardize_bytes(with_info).file, with_info);
  EXPECT_TRUE(standardize_bytes(with_info).changes.empty());
  // Both sizes are wrong, 99 for 54 and 5 for 30, yet one finding at the RIFF size covers them.
  // The data size of 5 must not cut the MIDI file short, nor may the LIST chunk be lost.
  repair_case c{"wrong sizes and a chunk after the data",
                riff_wrapped(99, 5, smf, info),
                with_info,
                {{finding_kind::riff_wrapper, 4, -1}}};
  expect_repair(c);
}

// Data of an odd size are padded to an even one, as RIFF chunks are: the pad byte is no
// trailing byte, and it is added where it is missing.
TEST(Repair, RiffDataOfAnOddSizePadded) {
  // A program change has one data byte, which makes the file 14 + 8 + 3 + 4 = 29 bytes.
  const bytes smf = one_track({0x00, 0xC0, 0x05});
  auto size = static_cast<std::uint32_t>(smf.size());
  // Guards the premise: if the helpers came to build a file of even size, there would be no
  // padding to test.
  ASSERT_EQ(size % 2, 1u);
  // The pad byte counts in the RIFF size, 4 + 8 + 29 + 1 = 42, but not in the data size, which
  // stays 29.
  const bytes padded = riff_wrapped(size + 13, size, smf, {0});
  EXPECT_EQ(standardize_bytes(padded).file, padded);
  EXPECT_TRUE(standardize_bytes(padded).changes.empty());
  // Here the pad byte is missing and the RIFF size of 41 leaves it out; the repair has to add the
  // byte and raise the size together.
  repaired r = standardize_bytes(riff_wrapped(size + 12, size, smf, {}));
  EXPECT_EQ(r.file, padded);
  ASSERT_EQ(r.changes.size(), 1u);
  EXPECT_EQ(r.changes[0].kind, finding_kind::riff_wrapper);  // Bytes between the tracks of such a
                                                             // file do not hide its pad byte.
  const bytes track = testing::track_chunk({0x00, 0xFF, 0x2F, 0x00});
  // The three stray bytes make the size odd: 14 + 12 + 3 + 12 = 41.
  const bytes gap = concat({testing::header_chunk(2), track, {1, 2, 3}, track});
  auto gap_size = static_cast<std::uint32_t>(gap.size());
  ASSERT_EQ(gap_size % 2, 1u);
  repaired g = standardize_bytes(riff_wrapped(gap_size + 13, gap_size, gap, {0}));
  // A single finding shows that the pad byte was not also reported as trailing bytes.
  ASSERT_EQ(g.changes.size(), 1u);
  EXPECT_EQ(g.changes[0].kind, finding_kind::stray_bytes);
}

// A length written in more than the four bytes a variable-length quantity may take is written
// in the fewest.
TEST(Repair, LengthPaddedPastFourBytesWrittenInTheFewest) {
  // Each 0x80 says that more bytes follow and adds only zero bits, so five of them before 03 still
  // read as 3, in six bytes.
  const bytes padded = {0x80, 0x80, 0x80, 0x80, 0x80};
  const bytes fewest =
      one_track({0x00, 0xFF, 0x01, 0x03, 'a', 'b', 'c', 0x00, 0xF0, 0x02, 0x7E, 0xF7});
  // The padding goes before the length of a text event and of an exclusive message, so both places
  // where a length is read are covered.
  const bytes file = one_track(concat(
      {{0x00, 0xFF, 0x01}, padded, {0x03, 'a', 'b', 'c', 0x00, 0xF0}, padded, {0x02, 0x7E, 0xF7}}));
  EXPECT_EQ(standardize_bytes(file).file, fewest);
}

// Long runs of channel events are copied as they stand, but the events among them that need a
// repair get it as in a short track.
TEST(Repair, ChannelEventsAmongManyGetTheirRepairs) {
  // Eleven bytes with a full status, a running status and a two-byte delta time. They end under
  // status C0, which is the status that the first event without one in the faults below falls back
  // on.
  const bytes plain = {0x00, 0x90, 0x3C, 0x40, 0x81, 0x00, 0x3C, 0x00, 0x60, 0xC0, 0x05};
  bytes events;
  for (int i = 0; i < 4; ++i) events.insert(events.end(), plain.begin(), plain.end());
  bytes file = one_track(events);
  repaired unchanged = standardize_bytes(file);
  EXPECT_EQ(unchanged.file, file);
  EXPECT_TRUE(unchanged.changes.empty());

  // The text event breaks running status, so 00 05 needs its C0 written out, and the last data
  // byte, 80, is clamped to 7F.
  const bytes faults = {0x00, 0xFF, 0x01, 0x01, 'a', 0x00, 0x05, 0x00, 0x90, 0x3C, 0x80};
  const bytes fixed = {0x00, 0xFF, 0x01, 0x01, 'a', 0x00, 0xC0, 0x05, 0x00, 0x90, 0x3C, 0x7F};
  // Clean events stand on both sides of the faults, so the copying has to stop for them and take
  // up again afterwards without losing or repeating a byte.
  repaired r = standardize_bytes(one_track(concat({events, faults, events})));
  EXPECT_EQ(r.file, one_track(concat({events, fixed, events})));
  ASSERT_EQ(r.changes.size(), 2u);
  EXPECT_EQ(r.changes[0].kind, finding_kind::running_status);
  // The two findings count differently: 5 is the delta time of the event without a status, after
  // the 5-byte text event, and 10 is the bad data byte itself. With 44 bytes of events before
  // them, they are at 71 and 76 in the file.
  EXPECT_EQ(r.changes[0].offset, data_at + static_cast<std::int64_t>(events.size()) + 5);
  EXPECT_EQ(r.changes[1].kind, finding_kind::data_byte);
  EXPECT_EQ(r.changes[1].offset, data_at + static_cast<std::int64_t>(events.size()) + 10);
}

// Guards against needless rewriting: running status stays, and a delta time of 80 00 or a length
// of 80 01 keeps its two bytes. Only forms longer than four bytes are shortened, as the tests
// above show.
TEST(Repair, StandardFilesComeBackAsTheyAre) {
  const bytes files[] = {
      one_track({0x00, 0x90, 0x3C, 0x40, 0x60, 0x3C, 0x00, 0x81, 0x00, 0xB0, 0x07, 0x64}),
      // Delta times and lengths written in more bytes than they need keep their bytes.
      one_track({0x80, 0x00, 0xFF, 0x01, 0x80, 0x01, 'a', 0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7}),
      midi_file({with_end({0x00, 0xC9, 0x10}), with_end({0x00, 0xE0, 0x00, 0x40})}),
  };
  for (const bytes& file : files) {
    repaired r = standardize_bytes(file);
    EXPECT_EQ(r.file, file);
    EXPECT_TRUE(r.changes.empty());
  }
}

// Bytes that hold no header and no track chunk are no MIDI file to repair: nothing is written.
TEST(Repair, WhatIsNotMidiAtAllIsUnreadable) {
  // The inputs range from no bytes at all to sizes well past that of a header, so the refusal
  // cannot rest on the length alone.
  const struct {
    bytes junk;
    const char* why;
  } cases[] = {{bytes{}, "empty file"},
               {bytes{'h', 'e', 'l', 'l', 'o'}, "not a MIDI file"},
               {bytes(100, 0x41), "not a MIDI file"},
               {bytes(5000, 0), "not a MIDI file"}};
  for (const auto& c : cases) {
    writer::memory_store store;
    writer::midi_writer out(store);
    collected_findings changes;
    // Called directly, and not through standardize_bytes, to see the outcome's reason and the
    // store that the writer fills.
    repair::repair_outcome outcome =
        repair::standardize(c.junk.data(), static_cast<std::int64_t>(c.junk.size()), out, changes);
    EXPECT_EQ(outcome.unreadable, c.why);
    // The store must be untouched: not even a header may be written before the input is found
    // unreadable.
    EXPECT_TRUE(store.bytes.empty());
    EXPECT_TRUE(changes.all.empty());
  }
}

// The sample is standard but for one Roland message sent in two packets, which strict readers
// take for two messages, and whose checksum is wrong: the packets are merged and the checksum
// fixed.
TEST(Repair, TheSampleHasOnlyItsSplitRolandMessageRepaired) {
  repaired r = standardize_bytes(sample::sample_midi());
  // Two findings for one message, so a third would mean that something else in the sample was
  // changed.
  ASSERT_EQ(r.changes.size(), 2u);
  EXPECT_EQ(r.changes[0].kind, finding_kind::roland_checksum);
  EXPECT_EQ(r.changes[1].kind, finding_kind::exclusive_packet);
  EXPECT_EQ(r.changes[0].offset, r.changes[1].offset - 8);  // the F0 event, 8 bytes before
  std::string listed = list_bytes(r.file).text;
  EXPECT_EQ(listed.find("F7_sts"), std::string::npos);
  // The listed length of 10 takes in the closing f7. The checksum follows from 40 + 11 + 19 + 64
  // in hex, which is 206, or 78 modulo 128, and 128 - 78 is 50, hex 32.
  EXPECT_NE(listed.find("F0_sts l=10 41 10 42 12 40 11 19 64 32 f7"), std::string::npos) << listed;
}

// Whatever the input, what the repair writes is standard and comes back as it is, and the
// general reading of every event writes the same as the copy of runs of channel events.
void expect_standard_output(const bytes& input, const std::string& what) {
  // Each input is repaired three times: as usual, with copy_runs off, and once more from the first
  // result. No expected bytes are needed, since the results are checked against each other.
  repaired once = standardize_bytes(input);
  repair::standardize_options general;
  general.copy_runs = false;
  repaired slow = standardize_bytes(input, general);
  // Files must agree in every byte, the findings only in their number.
  if (slow.file != once.file || slow.changes.size() != once.changes.size()) {
    ADD_FAILURE() << what << ": the general reading writes otherwise";
  }
  repaired twice = standardize_bytes(once.file);
  if (twice.file != once.file || !twice.changes.empty()) {
    // The message of the first finding is added only when there is one, as front() on an empty
    // list is undefined. The files can differ without any finding.
    ADD_FAILURE() << what << ": repairing the repaired file changes it"
                  << (twice.changes.empty() ? "" : ": " + twice.changes.front().message);
  }
}

// No outcome is known for these inputs, so only the properties in expect_standard_output are
// checked. The work grows with the square of a file's size, as each byte gives four inputs that
// are repaired whole, so the fixtures need to stay small.
TEST(Repair, EveryCutAndFlipOfTheFixturesRepairsToAStandardFile) {
  std::vector<hostile::hostile_file> inputs = hostile::hostile_files();
  inputs.push_back({"sample", sample::sample_midi(), "", 0});
  for (const hostile::hostile_file& f : inputs) {
    expect_standard_output(f.file, f.name);
    // Starting at 0 makes the first cut an empty input; the whole file has been checked just
    // before.
    for (std::size_t n = 0; n < f.file.size(); ++n) {
      expect_standard_output(bytes(f.file.begin(), f.file.begin() + static_cast<long>(n)),
                             f.name + " cut at " + std::to_string(n));
      // One flip changes the lowest bit, one turns a data byte into a status byte or back, as 3C
      // into BC, and one inverts the whole byte.
      for (int flip : {0x01, 0x80, 0xFF}) {
        // A fresh copy for each flip keeps the damage to a single byte.
        bytes changed = f.file;
        changed[n] = static_cast<std::uint8_t>(changed[n] ^ flip);
        expect_standard_output(
            changed, f.name + " byte " + std::to_string(n) + " ^ " + std::to_string(flip));
      }
    }
  }
}

}  // namespace
}  // namespace seqlist::testing
