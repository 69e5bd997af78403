// seqbuild --standard: a listing rebuilt as a Standard MIDI File, every change placed on the
// listing line that shows what it concerns. A standard file comes back byte for byte with no
// change, a repaired file repairs to itself, and no listing the default mode takes is refused.
#include <gtest/gtest.h>

#include <utility>

#include "fixtures/hostile_files.h"
#include "rebuild/rebuild.h"
#include "rebuild/standard_rebuild.h"
#include "repair/standardize.h"
#include "sample/sample_midi.h"
#include "scan/byte_input.h"
#include "support/rebuild_bytes.h"
#include "tables/status_labels.h"

namespace seqlist::testing {
namespace {

using strict::finding_kind;

struct standard_rebuilt {
  bool ok = false;
  bytes file;
  std::vector<rebuild::located_change> changes;
  std::string message;  // why the listing was refused
};

standard_rebuilt rebuild_standard(const std::string& listing) {
  rebuild::listing_opener open = [&listing] {
    return std::make_unique<memory_source>(reinterpret_cast<const std::uint8_t*>(listing.data()),
                                           listing.size());
  };
  writer::memory_store store;
  standard_rebuilt result;
  try {
    result.changes = rebuild::rebuild_standard(open, store);
    result.ok = true;
    result.file = std::move(store.bytes);
  } catch (const rebuild::rebuild_error& error) {
    result.message = std::to_string(error.line) + ": " + error.message;
  }
  return result;
}

// The number (from 1) of the first listing line that holds `text`; 0 when none does.
long line_holding(const std::string& listing, const std::string& text) {
  std::size_t at = listing.find(text);
  if (at == std::string::npos) return 0;
  return 1 + static_cast<long>(std::count(listing.begin(), listing.begin() + at, '\n'));
}

struct expected_change {
  std::string line_text;  // text on the line the change is placed on
  finding_kind kind;
};

struct standard_case {
  const char* what;
  bytes file;  // listed, then rebuilt with --standard
  bytes expected;
  std::vector<expected_change> changes;
};

bytes with_end(const bytes& events) {
  return concat({events, {0x00, 0xFF, 0x2F, 0x00}});
}

bytes repeated(std::uint8_t byte, std::size_t n) {
  return bytes(n, byte);
}

// A text meta event of 200 bytes whose length is the one byte 0xC8, as the listing reads it.
const bytes long_text_one_byte = concat({{0x00, 0xFF, 0x01, 0xC8}, repeated('a', 200)});
// The same text with its length as a variable-length quantity.
const bytes long_text = concat({{0x00, 0xFF, 0x01, 0x81, 0x48}, repeated('a', 200)});

std::vector<standard_case> standard_cases() {
  const bytes note{0x00, 0x90, 0x3C, 0x40};
  return {
      {"a track length longer than its data",
       concat({header_chunk(1), track_claiming(256, with_end(note))}),
       midi_file({with_end(note)}),
       {{"track 0 data length=256", finding_kind::track_length}}},
      {"a meta length of 200 written as one byte",
       midi_file({with_end(long_text_one_byte)}),
       midi_file({with_end(long_text)}),
       {{"meta t=x 1 l=xc8", finding_kind::long_length}}},
      {"a data byte where a status is due",
       midi_file({with_end({0x00, 0x4D})}),
       midi_file({with_end({})}),
       {{"running status error 4d", finding_kind::no_status}}},
      {"a track without its end",
       midi_file({note}),
       midi_file({with_end(note)}),
       {{"---------- track 0 end", finding_kind::end_of_track}}},
      {"events after the end of the track",
       midi_file({concat({with_end({}), note})}),
       midi_file({with_end(note)}),
       {{"endtrack", finding_kind::end_of_track},
        {"---------- track 0 end", finding_kind::end_of_track}}},
      {"a system message in a track",
       midi_file({with_end(concat({{0x00, 0xF8}, note}))}),
       midi_file({with_end(note)}),
       {{std::string("        0 ") + system_status_labels[8], finding_kind::system_message}}},
      {"a key signature of nine sharps",
       midi_file({with_end({0x00, 0xFF, 0x59, 0x02, 0x09, 0x00})}),
       midi_file({with_end({0x00, 0xFF, 0x59, 0x02, 0x07, 0x00})}),
       {{"t=x59", finding_kind::key_signature}}},
      {"a Roland message with a wrong checksum",
       midi_file({with_end(
           {0x00, 0xF0, 0x0A, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x00, 0xF7})}),
       midi_file({with_end(
           {0x00, 0xF0, 0x0A, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7})}),
       {{"F0_sts", finding_kind::roland_checksum}}},
      {"an F7 packet that continues nothing",
       midi_file({with_end({0x00, 0xF7, 0x01, 0x7D})}),
       midi_file({with_end({})}),
       {{"F7_sts", finding_kind::exclusive_packet}}},
      {"running status after a meta event",
       midi_file({with_end(concat({note, {0x00, 0xFF, 0x01, 0x01, 'a', 0x00, 0x3E, 0x40}}))}),
       midi_file({with_end(concat({note, {0x00, 0xFF, 0x01, 0x01, 'a', 0x00, 0x90, 0x3E, 0x40}}))}),
       {{"---- -----t=x3e", finding_kind::running_status}}},
      {"a header that counts two tracks of one",
       concat({header_chunk(2), track_chunk(with_end(note))}),
       midi_file({with_end(note)}),
       {{"track   =2", finding_kind::track_count}}},
  };
}

std::string describe(const std::vector<rebuild::located_change>& changes) {
  std::string text;
  for (const rebuild::located_change& c : changes) {
    text += std::to_string(c.line) + " " + strict::kind_name(c.change.kind) + ": " +
            c.change.message + ": " + c.change.action + "\n";
  }
  return text;
}

TEST(RebuildStandard, EachRepairOnItsLine) {
  for (const standard_case& c : standard_cases()) {
    std::string listing = list_bytes(c.file).text;
    standard_rebuilt result = rebuild_standard(listing);
    ASSERT_TRUE(result.ok) << c.what << ": " << result.message;
    EXPECT_EQ(result.file, c.expected) << c.what << "\n" << describe(result.changes);
    ASSERT_EQ(result.changes.size(), c.changes.size()) << c.what << "\n"
                                                       << describe(result.changes) << listing;
    for (std::size_t i = 0; i < c.changes.size(); ++i) {
      long line = line_holding(listing, c.changes[i].line_text);
      ASSERT_NE(line, 0) << c.what << ": no line holds " << c.changes[i].line_text;
      EXPECT_EQ(result.changes[i].line, line) << c.what << "\n" << describe(result.changes);
      EXPECT_EQ(result.changes[i].change.kind, c.changes[i].kind) << c.what;
    }
  }
}

TEST(RebuildStandard, MessagesOfTheRebuildsOwnChanges) {
  standard_rebuilt track = rebuild_standard(list_bytes(standard_cases()[0].file).text);
  ASSERT_EQ(track.changes.size(), 1u);
  EXPECT_EQ(track.changes[0].change.message, "track 0 declares 256 bytes, holds 8");
  EXPECT_EQ(track.changes[0].change.action, "length written as 8");
  EXPECT_EQ(track.changes[0].change.track, 0);
  standard_rebuilt length = rebuild_standard(list_bytes(standard_cases()[1].file).text);
  ASSERT_EQ(length.changes.size(), 1u) << describe(length.changes);
  EXPECT_EQ(length.changes[0].change.message,
            "length 200 listed as one byte, which the listing reads out of step");
  EXPECT_EQ(length.changes[0].change.action,
            "written as a variable-length quantity; the music may differ from the original, and "
            "seqcheck --repair on the original file keeps it");
}

// Standard files, those with lengths of 128 and more among them (which the listing reads out
// of step), a wrapped one and one in total-time mode.
TEST(RebuildStandard, StandardFileComesBackByteForByteWithoutChange) {
  const bytes long_exclusive = concat({{0x00, 0xF0, 0x81, 0x00}, repeated(0x11, 127), {0xF7}});
  const bytes plain = midi_file({with_end({0x00, 0x90, 0x3C, 0x40, 0x60, 0x3C, 0x00}),
                                 with_end({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20})});
  bytes wrapped = concat({{'R', 'I', 'F', 'F'},
                          {0, 0, 0, 0},
                          {'R', 'M', 'I', 'D'},
                          {'d', 'a', 't', 'a'},
                          {static_cast<std::uint8_t>(plain.size()), 0, 0, 0},
                          plain});
  wrapped[4] = static_cast<std::uint8_t>(wrapped.size() - 8);
  const std::vector<bytes> files = {plain, midi_file({with_end(long_text)}),
                                    midi_file({with_end(long_exclusive), with_end({})}), wrapped};
  for (const bytes& file : files) {
    for (int total_mode : {0, 1}) {
      standard_rebuilt result = rebuild_standard(list_bytes(file, total_mode).text);
      ASSERT_TRUE(result.ok) << result.message;
      EXPECT_EQ(result.file, file);
      EXPECT_EQ(describe(result.changes), "");
    }
  }
}

// Whatever the default mode rebuilds, --standard rebuilds too, into a file the repair leaves as
// it is; and its listing, rebuilt with --standard, gives that file again with no change.
TEST(RebuildStandard, RepairedFileRepairsToItself) {
  std::vector<bytes> files;
  for (const standard_case& c : standard_cases()) files.push_back(c.file);
  for (const hostile::hostile_file& h : hostile::hostile_files()) files.push_back(h.file);
  files.push_back(sample::sample_midi());
  for (const bytes& file : files) {
    std::string listing = list_bytes(file).text;
    if (!rebuild_listing(listing, false).ok) continue;
    standard_rebuilt first = rebuild_standard(listing);
    ASSERT_TRUE(first.ok) << first.message << "\n" << listing;
    std::string again_listing = list_bytes(first.file).text;
    standard_rebuilt again = rebuild_standard(again_listing);
    ASSERT_TRUE(again.ok) << again.message;
    EXPECT_EQ(again.file, first.file) << listing << "\n" << again_listing;
    EXPECT_EQ(describe(again.changes), "") << listing << "\n" << again_listing;
  }
}

// The listing stops a text at its first zero byte. Where it shows fewer bytes than the listed
// length, zero bytes make it up in every mode: a C string's closing zero comes back with the
// lengths computed and under --standard, with no change reported. Bytes after the first zero
// that are not zero are what the listing cannot hold.
TEST(RebuildStandard, TextsCutShortAtAZeroByteGetTheirZeroBytesBack) {
  const struct {
    const char* what;
    bytes text_event;
    bytes expected;  // the same as text_event where the listing holds the text
  } cases[] = {
      {"a track name ending in one zero byte", {0x00, 0xFF, 0x03, 0x04, 'a', 'b', 'c', 0x00}, {}},
      {"a text padded with zero bytes",
       {0x00, 0xFF, 0x01, 0x06, 'h', 'i', 0x00, 0x00, 0x00, 0x00},
       {}},
      {"a lyric of one zero byte", {0x00, 0xFF, 0x05, 0x01, 0x00}, {}},
      {"a marker of 127 bytes ending in zero",
       concat({{0x00, 0xFF, 0x06, 0x7F}, repeated('m', 126), {0x00}}),
       {}},
      {"a text going on after its zero byte",
       {0x00, 0xFF, 0x01, 0x05, 'a', 'b', 0x00, 'c', 'd'},
       {0x00, 0xFF, 0x01, 0x05, 'a', 'b', 0x00, 0x00, 0x00}},
  };
  const bytes note{0x00, 0x90, 0x3C, 0x40, 0x60, 0x80, 0x3C, 0x40};
  for (const auto& c : cases) {
    bytes file = midi_file({with_end(concat({c.text_event, note}))});
    bytes expected = c.expected.empty() ? file : midi_file({with_end(concat({c.expected, note}))});
    for (bool keep_lengths : {false, true}) {
      rebuilt plain = rebuild_listing(list_bytes(file).text, keep_lengths);
      ASSERT_TRUE(plain.ok) << c.what << ": " << plain.message;
      EXPECT_EQ(plain.file, expected) << c.what << (keep_lengths ? " -k" : "");
    }
    standard_rebuilt standard = rebuild_standard(list_bytes(file).text);
    ASSERT_TRUE(standard.ok) << c.what << ": " << standard.message;
    EXPECT_EQ(standard.file, expected) << c.what << " -s";
    EXPECT_EQ(describe(standard.changes), "") << c.what;
  }
}

// A length of 128 or more, listed as its first byte, whose data the listing cuts short at a
// zero byte: --standard says that the listing cannot hold the text, and names the repair of the
// original file, which reads it whole.
TEST(RebuildStandard, TextTheListingCannotHoldNamesTheRepair) {
  bytes text = concat({{0x00, 0xFF, 0x01, 0x81, 0x00}, repeated('t', 128)});
  std::string listing = list_bytes(midi_file({with_end(text)})).text;
  standard_rebuilt result = rebuild_standard(listing);
  ASSERT_TRUE(result.ok) << result.message;
  auto said = std::find_if(
      result.changes.begin(), result.changes.end(),
      [](const rebuild::located_change& c) { return c.change.kind == finding_kind::long_length; });
  ASSERT_NE(said, result.changes.end()) << describe(result.changes);
  EXPECT_EQ(said->line, line_holding(listing, "meta t=x 1 l=x81"));
  EXPECT_EQ(said->change.message,
            "text of length 129 listed as one byte and cut short at a zero byte, which the "
            "listing cannot hold");
  EXPECT_EQ(said->change.action,
            "written as shown; seqcheck --repair on the original file keeps it");
}

TEST(RebuildStandard, RefusesWhatTheDefaultModeRefusesWithTheSameMessage) {
  std::string listing = list_bytes(midi_file({with_end({0x00, 0x90, 0x3C, 0x40})})).text;
  listing.replace(listing.find("nt_on k=x3c"), 11, "nt_on k=x3c5");
  rebuilt plain = rebuild_listing(listing, false);
  ASSERT_FALSE(plain.ok);
  standard_rebuilt standard = rebuild_standard(listing);
  EXPECT_FALSE(standard.ok);
  EXPECT_EQ(standard.message, std::to_string(plain.line) + ": " + plain.message);
}

}  // namespace
}  // namespace seqlist::testing
