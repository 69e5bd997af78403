// The walk over the track chunks: time column, status labels, running status, percussion
// names, and track ends found by counting bytes.
#include <gtest/gtest.h>

#include "support/midi_bytes.h"

namespace seqlist::testing {
namespace {

// It begins at whatever column the output has reached and adds no newline before itself, so a
// track cut inside an event shows this text directly after the event's half-written line.
const std::string end0 = "---------- track 0 end\n";

// The newline is kept in the result. With no newline in `text`, find gives npos, npos + 1 wraps to
// 0 and the result is empty, so a listing without a finished line fails the comparison.
std::string first_line(const std::string& text) {
  return text.substr(0, text.find('\n') + 1);
}

// Each delta byte adds its low seven bits below those already read, and a set top bit says that
// another byte follows: 83 60 is 3 * 128 + 96 = 480. The start or stop after it has no data bytes,
// which leaves the time column as the only varying part of the line.
TEST(TrackWalker, DeltaTimes) {
  struct delta_case {
    bytes delta;
    const char* column;
  };
  // The column is nine characters, right-aligned, and a space. 86 8D 27 gives 6 * 16384 + 13 * 128
  // + 39 = 100007, whose inner zeros must not be dropped. 268435455, the largest four-byte value,
  // fills all nine places. In the five-byte case the leading 0F supplies the top four bits and the
  // other bytes 28 more, which as a signed 32-bit number is -1.
  const delta_case cases[] = {
      {{0x00}, "        0 "},
      {{0x7F}, "      127 "},
      {{0x81, 0x00}, "      128 "},
      {{0x83, 0x60}, "      480 "},
      {{0x81, 0x80, 0x00}, "    16384 "},
      // Each side of the thousand and of the million, and zeros inside the last three digits.
      {{0x87, 0x67}, "      999 "},
      {{0x87, 0x68}, "     1000 "},
      {{0x87, 0x6D}, "     1005 "},
      {{0x86, 0x8D, 0x27}, "   100007 "},
      {{0xBD, 0x84, 0x3F}, "   999999 "},
      {{0xBD, 0x84, 0x40}, "  1000000 "},
      {{0xFF, 0xFF, 0xFF, 0x7F}, "268435455 "},
      // Bits carried beyond 32 are lost: five bytes of ones give all 32 bits set.
      {{0x8F, 0xFF, 0xFF, 0xFF, 0x7F}, "       -1 "},
  };
  for (const delta_case& c : cases) {
    EXPECT_EQ(first_line(event_lines(concat({c.delta, {0xFA}}))),
              std::string(c.column) + "start\n");
  }
  // No limit is set on the number of continuation bytes: 300 bytes of 80 add nothing but zero
  // bits, and the closing 05 alone makes the value.
  bytes many_continuations(300, 0x80);
  many_continuations.push_back(0x05);
  EXPECT_EQ(first_line(event_lines(concat({many_continuations, {0xFC}}))), "        5 stop\n");
}

// Mode 0 prints the time since the previous event, mode 1 the sum since the start of the track.
// The stop has delta 0, so it shows 0 in one mode and 96 in the other. The second track is
// identical to the first, so a sum carried over from track 0 would show there as 96 at its start.
TEST(TrackWalker, DeltaAndTotalTimeColumns) {
  bytes track{0x00, 0xFA, 0x60, 0xF8, 0x00, 0xFC};
  const std::string clock = "\xc0\xb2\xd0\xdd\xb8\xde\xb8\xdb\xaf\xb8";  // timing clock
  bytes file = midi_file({track, track});
  const std::string track1_delta = "        0 start\n       96 " + clock + "\n        0 stop\n";
  const std::string track1_total = "        0 start\n       96 " + clock + "\n       96 stop\n";
  EXPECT_EQ(list_bytes(file, 0).text, header_listing(2, 0) + "track 0 data length=6\n" +
                                          track1_delta + end0 + "track 1 data length=6\n" +
                                          track1_delta + "---------- track 1 end\n");
  EXPECT_EQ(list_bytes(file, 1).text, header_listing(2, 1) + "track 0 data length=6\n" +
                                          track1_total + end0 + "track 1 data length=6\n" +
                                          track1_total + "---------- track 1 end\n");
}

// Besides its label, an event must take the right number of data bytes: F2 takes two, F1, F3 and
// F5 one, the others here none. A wrong count would leave a byte to be read as the next delta
// time, or run into the end of the track. F1 to F3 print data in hex padded with a space, as in "x
// 5", and F5 prints "c=7".
TEST(TrackWalker, SystemStatusLabels) {
  // The labels are Shift_JIS, spelled as hex escapes so that the encoding of this source file
  // cannot change them. An escape takes in every hex digit that follows it, so a character placed
  // right after one must not be such a digit. F4, F9 and FD share this text.
  const std::string undefined = "\x96\xa2\x92\xe8\x8b`";
  struct status_case {
    bytes event;
    std::string text;
  };
  const status_case cases[] = {
      {{0xF1, 0x05}, "\xb8\xb5\xb0\xc0\xb0\xcc\xda\xb0\xd1\xd2\xaf\xbe\xb0\xbc\xde x 5"},
      {{0xF2, 0x10, 0x20},
       "\xbf\xdd\xb8\xde\xce\xdf\xbc\xde\xbc\xae\xdd\xce\xdf\xb2\xdd\xc0 x10 x20"},
      {{0xF3, 0x7F}, "\xbf\xdd\xb8\xde\xbe\xda\xb8\xc4 x7f"},
      {{0xF4}, undefined},
      {{0xF5, 0x07}, "partch c=7"},
      {{0xF6}, "\xc1\xad\xb0\xdd\xd8\xb8\xb4\xbd\xc4"},
      {{0xF8}, "\xc0\xb2\xd0\xdd\xb8\xde\xb8\xdb\xaf\xb8"},
      {{0xF9}, undefined},
      {{0xFA}, "start"},
      {{0xFB}, "continue"},
      {{0xFC}, "stop"},
      {{0xFD}, undefined},
      {{0xFE}, "\xb1\xb8\xc3\xa8\xcc\xde\xbe\xdd\xbc\xdd\xb8\xde(gm)"},
  };
  // The 00 in front is the event's delta time.
  for (const status_case& c : cases) {
    // The cast to int makes a failure print the status as a number, where a byte would print as a
    // character.
    EXPECT_EQ(event_lines(concat({{0x00}, c.event})), "        0 " + c.text + "\n")
        << std::hex << int(c.event[0]);
  }
}

// A data byte in status position repeats the last status, with dashes in place of the event name,
// if that status can be repeated. A channel event keeps its channel, and F5 can be repeated too.
// F1 and FA cannot, nor is there anything to repeat at the start of a track.
TEST(TrackWalker, RunningStatus) {
  struct running_case {
    const char* name;
    bytes events;
    std::string expected;
  };
  // A refused byte is used up alone, and the next byte starts a new delta time: after 00 4D, the
  // bytes 00 FA list as an ordinary start. In the first case 93 still holds for 10 3E 00, which
  // gives time 16, channel 3, and a note on with velocity 0 that is not turned into a note off.
  const running_case cases[] = {
      {"note on",
       {0x00, 0x93, 0x3C, 0x40, 0x10, 0x3E, 0x00},
       "        0 ch=3 nt_on k=x3c v=x40  C 4\n       16 ch=3 ----- k=x3e v=x 0  D 4\n"},
      {"at the start of a track",
       {0x00, 0x4D, 0x00, 0xFA},
       "        0 ---- -----running status error 4d\n        0 start\n"},
      {"after a status without data",
       {0x00, 0xF1, 0x01, 0x00, 0x02},
       "        0 \xb8\xb5\xb0\xc0\xb0\xcc\xda\xb0\xd1\xd2\xaf\xbe\xb0\xbc\xde x 1\n"
       "        0 ---- -----running status error 2\n"},
      {"after start",
       {0x00, 0xFA, 0x00, 0x7F},
       "        0 start\n        0 ---- -----running status error 7f\n"},
      {"after part channel",
       {0x00, 0xF5, 0x03, 0x00, 0x04},
       "        0 partch c=3\n        0 ---- ----- c=4\n"},
      {"after a controller",
       {0x00, 0xD2, 0x10, 0x00, 0x20},
       "        0 ch=2 c_prs v=16\n        0 ch=2 ----- v=32\n"},
  };
  for (const running_case& c : cases) EXPECT_EQ(event_lines(c.events), c.expected) << c.name;
}

// A name needs a note on, channel index 9 and a key from 27 to 108. Velocity does not matter, and
// running status keeps the names coming although the event name is dashed out.
TEST(TrackWalker, PercussionNamesOnlyForNoteOnOnChannelIndex9) {
  struct drum_case {
    bytes events;
    std::string expected;
  };
  // Keys 26 and 109 lie just outside the named range and still get their pitch. Pitch is key / 12
  // - 1 for the octave and the remainder for the note: 27 is 2 * 12 + 3, hence D#1. The cases with
  // 98, 89 and A9 change the channel or the event kind while keeping a key that has a name on
  // channel index 9.
  const drum_case cases[] = {
      {{0x00, 0x99, 27, 0x40}, "        0 ch=9 nt_on k=x1b v=x40  D#1 (GS) High Q\n"},
      {{0x00, 0x99, 108, 0x00}, "        0 ch=9 nt_on k=x6c v=x 0  C 8 (LA) Bubble\n"},
      {{0x00, 0x99, 26, 0x40}, "        0 ch=9 nt_on k=x1a v=x40  D 1\n"},
      {{0x00, 0x99, 109, 0x40}, "        0 ch=9 nt_on k=x6d v=x40  C#8\n"},
      {{0x00, 0x98, 36, 0x40}, "        0 ch=8 nt_on k=x24 v=x40  C 2\n"},
      {{0x00, 0x89, 36, 0x40}, "        0 ch=9 n_off k=x24 v=x40  C 2\n"},
      {{0x00, 0xA9, 36, 0x40}, "        0 ch=9 after k=x24 v=x40  C 2\n"},
      {{0x00, 0x99, 36, 0x40, 0x00, 38, 0x40},
       "        0 ch=9 nt_on k=x24 v=x40  C 2 (GM) Bass Drum 1\n"
       "        0 ch=9 ----- k=x26 v=x40  D 2 (GM) Acoustic Snare\n"},
  };
  for (const drum_case& c : cases) EXPECT_EQ(event_lines(c.events), c.expected);
}

// The track claims ten bytes and holds three, so input ends where a status byte is due. That end
// is listed as the value ffff, and with no status to repeat after a start it takes the running
// status error path. The count is never reached, hence no end line, and the status remains 0.
TEST(TrackWalker, EndOfInputRightAfterADeltaTime) {
  bytes file = concat({header_chunk(1), track_claiming(10, {0x00, 0xFA, 0x00})});
  listing result = list_bytes(file);
  EXPECT_EQ(result.text, header_listing(1) +
                             "track 0 data length=10\n        0 start\n"
                             "        0 ---- -----running status error ffff\n");
  EXPECT_EQ(result.status, 0);
}

// A track ends when its declared length is used up, whatever the event bytes say. While counted
// tracks remain, the next four bytes must be a chunk ID; once the last one has ended, reading goes
// on and each further byte adds an end line.
TEST(TrackWalker, TrackEndsAreFoundByCount) {
  // `expected` starts after the header listing, which the loop puts in front.
  struct end_case {
    const char* name;
    bytes file;
    std::string expected;
    int status;
  };
  const bytes start_stop{0x00, 0xFA, 0x00, 0xFC};
  const end_case cases[] = {
      {"length 0, then a track",
       concat({header_chunk(2), track_chunk({}), track_chunk({0x00, 0xFA})}),
       "track 0 data length=0\n" + end0 +
           "track 1 data length=2\n        0 start\n---------- track 1 end\n",
       0},
      {"negative length ends at the first byte",
       concat({header_chunk(2), track_claiming(0xFFFFFFF0, {}), track_chunk({0x00, 0xFA})}),
       "track 0 data length=-16\n" + end0 +
           "track 1 data length=2\n        0 start\n---------- track 1 end\n",
       0},
      {"an event cut by the length is abandoned",
       concat({header_chunk(2), track_claiming(3, {0x00, 0x90, 0x3C}), track_chunk({0x00, 0xFA})}),
       "track 0 data length=3\n        0 ch=0 nt_on k=x3c" + end0 +
           "track 1 data length=2\n        0 start\n---------- track 1 end\n",
       0},
      {"a short length makes the next chunk header foreign",
       concat(
           {header_chunk(2), track_claiming(2, {0x00, 0xFA, 'X', 'Y'}), track_chunk({0x00, 0xFA})}),
       "track 0 data length=2\n        0 start\n" + end0 +
           "XYMT\nseqlist:this file is not midi file\n",
       1},
      {"more tracks counted than present", concat({header_chunk(2), track_chunk(start_stop)}),
       "track 0 data length=4\n        0 start\n        0 stop\n" + end0 + "seqlist:can't read\n",
       1},
      // The next chunk's bytes are read as events of the last track: "MT" and "rk" as delta
      // times and data bytes in status position, each read past the count with its end line.
      {"fewer tracks counted than present",
       concat({header_chunk(1), track_chunk({0x00, 0xFA}), track_chunk({})}),
       "track 0 data length=2\n        0 start\n" + end0 +
           "       77 ---------- track 1 end\n---- -----running status error 54\n"
           "---------- track 2 end\n      114 ---------- track 3 end\n---- -----running status "
           "error 6b\n"
           "---------- track 4 end\n        0 ---------- track 5 end\n---- -----running status "
           "error 0\n"
           "---------- track 6 end\n        0 ---------- track 7 end\n---- -----running status "
           "error 0\n"
           "---------- track 8 end\n",
       0},
      {"file ends inside the declared length",
       concat({header_chunk(1), track_claiming(100, {0x00, 0xFA})}),
       "track 0 data length=100\n        0 start\n", 0},
      {"missing bytes read past the length, with a track due",
       concat({header_chunk(2), track_claiming(3, {0x00, 0x90, 0x3C})}),
       "track 0 data length=3\n        0 ch=0 nt_on k=x3c" + end0 + "seqlist:can't read\n", 1},
      {"foreign chunk ID", concat({header_chunk(1), {'M', 'T', 'r', 'x', 0, 0, 0, 0}}),
       "MTrx\nseqlist:this file is not midi file\n", 1},
      {"foreign chunk ID cut at a zero byte",
       concat({header_chunk(1), {'A', 0, 'B', 'C', 0, 0, 0, 0}}),
       "A\nseqlist:this file is not midi file\n", 1},
      {"length field cut short", concat({header_chunk(1), {'M', 'T', 'r', 'k', 0, 0}}),
       "track 0seqlist:can't read\n", 1},
  };
  for (const end_case& c : cases) {
    listing result = list_bytes(c.file);
    // The track count for the expected header is taken from the result itself, so this test does
    // not check that count. It tells 2 from everything else: a case whose header counts three
    // tracks would need its own count here.
    EXPECT_EQ(
        result.text,
        header_listing(result.text.find("track   =2") != std::string::npos ? 2 : 1) + c.expected)
        << c.name;
    EXPECT_EQ(result.status, c.status) << c.name;
  }
}

// The end line of a byte follows whatever that byte printed. A delta byte prints the time column,
// so its end line falls between the time and the label, and the label then starts a line of its
// own. Four extra bytes therefore give tracks 1 to 4.
TEST(TrackWalker, BytesAfterTheLastTrackAreListedWithRepeatedEndLines) {
  bytes file = concat({midi_file({{0x00, 0xFA, 0x00, 0xFC}}), {0x00, 0xFA, 0x10, 0xFC}});
  EXPECT_EQ(list_bytes(file).text,
            header_listing(1) + "track 0 data length=4\n        0 start\n        0 stop\n" + end0 +
                "        0 ---------- track 1 end\nstart\n"
                "---------- track 2 end\n"
                "       16 ---------- track 3 end\nstop\n"
                "---------- track 4 end\n");
}

TEST(TrackWalker, EndLinesKeepCountingPastTheRangeOfSixteenBits) {
  bytes file = concat({midi_file({{0x00, 0xFA}}), bytes(40000, 0x00)});
  listing result = list_bytes(file);
  const std::string last = "---------- track 40000 end\n";
  // Without this check a shorter text would make the subtraction below wrap, and substr would
  // throw instead of reporting a failure.
  ASSERT_GE(result.text.size(), last.size());
  EXPECT_EQ(result.text.substr(result.text.size() - last.size()), last);
  // A counter that fell back below the track count could make the walk look for another chunk
  // header among the zeros and refuse the file.
  EXPECT_EQ(result.text.find("not midi"), std::string::npos);
  EXPECT_EQ(result.status, 0);
}

// Nothing may carry over from one listing to the next in the same process. The bytes after the
// track push the track number past the header's count, the note on sets a running status, and mode
// 1 builds up a total, so that leftovers of any of these could show in the second text.
TEST(TrackWalker, RepeatedListingsGiveTheSameText) {
  bytes file = concat({midi_file({{0x00, 0x90, 0x3C, 0x40}, {0x00, 0xFA}}), {0x01, 0x02}});
  listing first = list_bytes(file, 1);
  listing second = list_bytes(file, 1);
  EXPECT_EQ(first.text, second.text);
  EXPECT_EQ(first.status, second.status);
}

}  // namespace
}  // namespace seqlist::testing
