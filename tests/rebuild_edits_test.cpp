// Edited and hand-written listings: what a user changes is rebuilt, with every length computed
// from the data, and a line that cannot be encoded is refused with its number and the fault.
#include <gtest/gtest.h>

#include "support/rebuild_bytes.h"
#include "tables/status_labels.h"

namespace seqlist::testing {
namespace {

// A one-track listing whose track holds `events` (event lines, each ending in a newline); its
// declared length is wrong on purpose, as after an edit.
std::string one_track_listing(const std::string& events, int total_mode = 0) {
  return "filename=song.mid\n" + header_listing(1, total_mode) + "track 0 data length=999\n" +
         events + "---------- track 0 end\n";
}

struct edit_case {
  const char* what;
  std::string events;
  bytes track;
};

std::string repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

std::string utf8_label(int status) {
  return system_status_labels_utf8[status & 0x0F];
}

TEST(RebuildEdits, LinesAsUsersWriteThem) {
  const edit_case cases[] = {
      {"a note without its annotations",
       "        0 ch=0 nt_on k=x3c v=x40\n",
       {0x00, 0x90, 0x3C, 0x40}},
      {"blanks of one's own",
       "0 ch=3 nt_on k=x3c v=x7f\n12 ch=3 -----   k=x3c   v=x0\n",
       {0x00, 0x93, 0x3C, 0x7F, 0x0C, 0x3C, 0x00}},
      {"a running-status line given its status",
       "        0 ch=0 nt_on k=x3c v=x40  C 4\n        0 ch=0 nt_on k=x40 v=x40  E 4\n",
       {0x00, 0x90, 0x3C, 0x40, 0x00, 0x90, 0x40, 0x40}},
      {"a status line turned into running status",
       "        0 ch=0 contc p=  7 v=100 main volum(gm)(MSB)\n"
       "        0 ch=0 ----- p= 10 v= 64 pan pot   (gm)(MSB)\n",
       {0x00, 0xB0, 0x07, 0x64, 0x00, 0x0A, 0x40}},
      {"every channel message",
       "0 ch=1 n_off k=x3c v=x 0\n0 ch=1 after k=x3c v=x10\n0 ch=1 progc p= 48 anything\n"
       "0 ch=1 c_prs v=48\n0 ch=1 pitch l=x 0 m=x40 ;bend=12345\n",
       {0x00, 0x81, 0x3C, 0x00, 0x00, 0xA1, 0x3C, 0x10, 0x00, 0xC1, 0x30, 0x00, 0xD1, 0x30, 0x00,
        0xE1, 0x00, 0x40}},
      {"a text made longer",
       "        0 meta t=x 3 l=x 2 track_n=Piano\n",
       {0x00, 0xFF, 0x03, 0x05, 'P', 'i', 'a', 'n', 'o'}},
      {"meta bytes made fewer",
       "        0 meta t=x51 l=x 3 tempo  =  7 a1\n",
       {0x00, 0xFF, 0x51, 0x02, 0x07, 0xA1}},
      {"an exclusive message made longer",
       "        0 F0_sts l=2 41 10 42 f7 ;Roland\n",
       {0x00, 0xF0, 0x04, 0x41, 0x10, 0x42, 0xF7}},
      {"running status after an exclusive message",
       "        0 F0_sts l=1 f7\n        0 ---- ----- l=2 7d f7\n",
       {0x00, 0xF0, 0x01, 0xF7, 0x00, 0x02, 0x7D, 0xF7}},
      {"system messages, labels in Shift_JIS and in UTF-8",
       std::string("0 ") + system_status_labels[2] + " x10 x20\n0 " + utf8_label(0xF3) +
           " x 5\n0 partch c=7\n0 " + utf8_label(0xF8) + "\n0 start\n0 " + utf8_label(0xFE) + "\n",
       {0x00, 0xF2, 0x10, 0x20, 0x00, 0xF3, 0x05, 0x00, 0xF5, 0x07, 0x00, 0xF8, 0x00, 0xFA, 0x00,
        0xFE}},
      {"a line deleted", "", {}},
      {"large delta times",
       "      480 start\n268435455 stop\n",
       {0x83, 0x60, 0xFA, 0xFF, 0xFF, 0xFF, 0x7F, 0xFC}},
      {"a data byte in status position",
       "        0 ---- -----running status error 4d\n",
       {0x00, 0x4D}},
  };
  for (const edit_case& c : cases) {
    rebuilt result = rebuild_listing(one_track_listing(c.events), false);
    ASSERT_TRUE(result.ok) << c.what << ": line " << result.line << ": " << result.message;
    EXPECT_EQ(result.file, midi_file({c.track})) << c.what;
  }
}

TEST(RebuildEdits, ExclusiveOf128BytesGetsATwoByteLength) {
  std::string line = "        0 F7_sts l=1" + repeated(" 7f", 128) + "\n";
  rebuilt result = rebuild_listing(one_track_listing(line), false);
  ASSERT_TRUE(result.ok) << result.message;
  bytes track{0x00, 0xF7, 0x81, 0x00};
  track.insert(track.end(), 128, 0x7F);
  EXPECT_EQ(result.file, midi_file({track}));
}

TEST(RebuildEdits, TotalTimesBecomeDeltasAndWrapIn32Bits) {
  std::string events =
      "        0 start\n      480 stop\n      480 start\n2147483647 stop\n-2147483648 start\n";
  rebuilt result = rebuild_listing(one_track_listing(events, 1), false);
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(result.file, midi_file({{0x00, 0xFA, 0x83, 0x60, 0xFC, 0x00, 0xFA, 0x87, 0xFF, 0xFF,
                                     0xFC, 0x1F, 0xFC, 0x01, 0xFA}}));
}

TEST(RebuildEdits, CrlfLineEndsAndRawCarriageReturnsInTexts) {
  // A text ending in a raw CR, written on a system whose newline is CR LF.
  std::string lf = one_track_listing("        0 meta t=x 1 l=x 2 txt_dat=a\r\n");
  std::string crlf;
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  for (const std::string& listing : {lf, crlf}) {
    rebuilt result = rebuild_listing(listing, false);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(result.file, midi_file({{0x00, 0xFF, 0x01, 0x02, 'a', '\r'}}));
  }
}

// "サンプル" (sample), in Shift_JIS and in UTF-8.
const std::string sample_sjis = "\x83T\x83\x93\x83v\x83\x8b";
const std::string sample_utf8 = "\xe3\x82\xb5\xe3\x83\xb3\xe3\x83\x97\xe3\x83\xab";

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
  return text;
}

// A listing converted to UTF-8, labels and texts alike, rebuilds the file's Shift_JIS texts;
// one with no Japanese label to tell keeps its texts as they stand, which may be UTF-8 of the
// file's own.
TEST(RebuildEdits, ListingConvertedToUtf8) {
  bytes text{0x00, 0xFF, 0x01, 0x08};
  text.insert(text.end(), sample_sjis.begin(), sample_sjis.end());
  bytes file = midi_file({concat({text, {0x00, 0xF8}})});
  std::string listing = list_bytes(file).text;
  std::string converted = replaced(replaced(listing, sample_sjis, sample_utf8),
                                   system_status_labels[8], utf8_label(0xF8));
  ASSERT_NE(converted, listing);
  for (bool keep : {true, false}) {
    rebuilt result = rebuild_listing(converted, keep);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(result.file, file);
  }
  bytes utf8_text{0x00, 0xFF, 0x01, 0x0C};
  utf8_text.insert(utf8_text.end(), sample_utf8.begin(), sample_utf8.end());
  bytes raw = midi_file({utf8_text});
  rebuilt kept = rebuild_listing(list_bytes(raw).text, true);
  ASSERT_TRUE(kept.ok) << kept.message;
  EXPECT_EQ(kept.file, raw);
}

struct bad_case {
  const char* what;
  std::string events;
  long line;
  const char* message;
};

TEST(RebuildEdits, LinesThatCannotBeEncodedAreRefused) {
  const bad_case cases[] = {
      {"running status with no status before it", "        0 ch=0 ----- k=x3c v=x40\n", 11,
       "no message on this channel for running status to continue"},
      {"running status on another channel", "0 ch=0 nt_on k=x3c v=x40\n0 ch=1 ----- k=x3c v=x0\n",
       12, "no message on this channel for running status to continue"},
      {"a value out of range", "        0 ch=0 nt_on k=x3c v=x140\n", 11,
       "the second data byte is not a byte"},
      {"fields that do not fit the status", "        0 ch=0 nt_on p=  7 v=100\n", 11,
       "expected k=x"},
      {"running status under a data byte of 128",
       "0 ch=0 nt_on k=x3c v=x40\n0 ch=0 ----- k=x90 v=x40\n", 12,
       "a running-status event cannot begin with a byte of 128 or more"},
      {"an unknown label", "        0 nt_off k=x3c v=x40\n", 11, "expected the label of an event"},
      {"no time", "ch=0 nt_on k=x3c v=x40\n", 11, "expected the time"},
      {"a channel of two digits", "        0 ch=10 nt_on k=x3c v=x40\n", 11,
       "the channel is not 0 to f"},
      {"a running-status exclusive message of 128 bytes",
       "0 F0_sts l=1 f7\n0 ---- ----- l=1" + repeated(" 7f", 128) + "\n", 12,
       "a running-status event holds at most 127 data bytes"},
  };
  for (const bad_case& c : cases) {
    rebuilt result = rebuild_listing(one_track_listing(c.events), false);
    ASSERT_FALSE(result.ok) << c.what;
    EXPECT_EQ(result.line, c.line) << c.what;
    EXPECT_EQ(result.message, c.message) << c.what;
  }
}

}  // namespace
}  // namespace seqlist::testing
