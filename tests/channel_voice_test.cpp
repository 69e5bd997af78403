// Note, program, channel pressure and pitch bend fields.
#include "decode/channel_voice.h"

#include <gtest/gtest.h>

#include "support/midi_bytes.h"

namespace seqlist::testing {
namespace {

// The bytes of one track event, its one-byte delta time first, and the exact listing row expected
// for them, padding and newline included.
struct event_case {
  bytes events;
  std::string expected;
};

void expect_lines(const std::vector<event_case>& cases) {
  for (const event_case& c : cases) EXPECT_EQ(event_lines(c.events), c.expected);
}

// The low half of the status byte is the channel, shown in hex, so x8F gives ch=f. The octave is
// key / 12 - 1 and the note is key % 12: x3C is 60, so C 4, and x7F is 127, so G 9.
TEST(ShowNote, KeyVelocityAndNoteName) {
  expect_lines({
      {{0x00, 0x90, 0x3C, 0x64}, "        0 ch=0 nt_on k=x3c v=x64  C 4\n"},
      {{0x00, 0x80, 0x00, 0x40}, "        0 ch=0 n_off k=x 0 v=x40  C -1\n"},
      {{0x00, 0xA3, 0x3D, 0x7F}, "        0 ch=3 after k=x3d v=x7f  C#4\n"},
      {{0x00, 0x80, 0x7F, 0x00}, "        0 ch=0 n_off k=x7f v=x 0  G 9\n"},
      {{0x00, 0x8F, 0x05, 0x00}, "        0 ch=f n_off k=x 5 v=x 0  F -1\n"},
  });
}

// Keys are not cut to seven bits: x80 is 128 = 10 * 12 + 8, so G#9, and xFF is 255 = 21 * 12 + 3,
// so D#20.
TEST(ShowNote, KeysWithTheTopBitSetAreNamedFromTheSameTable) {
  expect_lines({
      {{0x00, 0x80, 0x80, 0x00}, "        0 ch=0 n_off k=x80 v=x 0  G#9\n"},
      {{0x00, 0x80, 0xFF, 0x00}, "        0 ch=0 n_off k=xff v=x 0  D#20\n"},
  });
}

TEST(ShowNote, EndOfInputShowsFfffAndEndsTheWalk) {
  // The declared length covers bytes the file does not hold: each missing byte reads as -1.
  bytes velocity_missing =
      concat({header_chunk(1), {'M', 'T', 'r', 'k', 0, 0, 0, 9, 0x00, 0x90, 0x3C}});
  // The key was read, so its name still follows the missing velocity. No further row is expected,
  // although the chunk declares 9 bytes and holds 3.
  EXPECT_EQ(list_bytes(velocity_missing).text,
            header_listing(1) + "track 0 data length=9\n        0 ch=0 nt_on k=x3c v=xffff  C 4\n");
  bytes key_missing = concat({header_chunk(1), {'M', 'T', 'r', 'k', 0, 0, 0, 9, 0x00, 0x90}});
  EXPECT_EQ(list_bytes(key_missing).text,
            header_listing(1) + "track 0 data length=9\n        0 ch=0 nt_on k=xffff v=xffff \n");
}

// The walker writes a note whose key and velocity are both at hand as one ready-made block; it
// must match, for every key and velocity, the fields written one by one around the read.
TEST(ShowNote, ReadyMadeBlocksMatchTheFieldsWrittenOneByOne) {
  // The counters are int because a std::uint8_t would wrap from 255 to 0 and never end the loop.
  for (int key = 0; key < 256; ++key) {
    for (int velocity = 0; velocity < 256; ++velocity) {
      auto key_byte = static_cast<std::uint8_t>(key);
      auto velocity_byte = static_cast<std::uint8_t>(velocity);
      std::string block = text_written_by(
          [&](line_cursor& line) { write_note_of_bytes(line, key_byte, velocity_byte); });
      // Here the velocity comes from a callable, standing in for the read that the walker makes in
      // the middle of the row.
      std::string fields = text_written_by([&](line_cursor& line) {
        write_note(line, key_byte, [velocity_byte] { return byte_value{velocity_byte}; });
      });
      ASSERT_EQ(block, fields) << "key " << key << " velocity " << velocity;
    }
  }
}

// The program number is decimal, padded to three places. Above 127 the row ends after the number,
// as xC8 = 200 shows.
TEST(ShowProgram, WholeRowForProgramsUpTo127) {
  expect_lines({
      {{0x00, 0xC0, 0x00},
       "        0 ch=0 progc p=  0 GM pf grand piano   LA acou piano 1 PCM a piano 1  \n"},
      {{0x00, 0xC1, 0x40},
       "        0 ch=1 progc p= 64 GM lead soprano sax LA acou bass 1  PCM harpsichord\n"},
      {{0x00, 0xC2, 0x7F},
       "        0 ch=2 progc p=127 GM sfx gun shot     LA jungle tune  PCM 808 tom    \n"},
      {{0x00, 0xC0, 0xC8}, "        0 ch=0 progc p=200\n"},
  });
}

// The low seven bits come first in the event, and bend = m * 128 + l - 8192: x40 and 0 give 0, x7F
// twice gives 16383 - 8192 = 8191.
TEST(ShowPressureAndBend, Values) {
  expect_lines({
      {{0x00, 0xD0, 0x00}, "        0 ch=0 c_prs v=0\n"},
      {{0x00, 0xD5, 0x7F}, "        0 ch=5 c_prs v=127\n"},
      {{0x00, 0xE0, 0x00, 0x40}, "        0 ch=0 pitch l=x 0 m=x40 ;bend=0\n"},
      {{0x00, 0xE0, 0x7F, 0x7F}, "        0 ch=0 pitch l=x7f m=x7f ;bend=8191\n"},
      {{0x00, 0xE0, 0x00, 0x00}, "        0 ch=0 pitch l=x 0 m=x 0 ;bend=-8192\n"},
  });
}

TEST(ShowPressureAndBend, EndOfInput) {
  bytes pressure_missing = concat({header_chunk(1), {'M', 'T', 'r', 'k', 0, 0, 0, 9, 0x00, 0xD0}});
  EXPECT_EQ(list_bytes(pressure_missing).text,
            header_listing(1) + "track 0 data length=9\n        0 ch=0 c_prs v=-1\n");
  bytes program_missing = concat({header_chunk(1), {'M', 'T', 'r', 'k', 0, 0, 0, 9, 0x00, 0xC0}});
  EXPECT_EQ(list_bytes(program_missing).text,
            header_listing(1) + "track 0 data length=9\n        0 ch=0 progc p= -1\n");
  bytes bend_high_missing =
      concat({header_chunk(1), {'M', 'T', 'r', 'k', 0, 0, 0, 9, 0x00, 0xE0, 0x00}});
  // The missing high byte enters the sum as -1: -1 * 128 + 0 - 8192 = -8320.
  EXPECT_EQ(list_bytes(bend_high_missing).text,
            header_listing(1) +
                "track 0 data length=9\n        0 ch=0 pitch l=x 0 m=xffff ;bend=-8320\n");
}

}  // namespace
}  // namespace seqlist::testing
