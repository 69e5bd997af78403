// Control change fields: controller names, value annotations and the 14-bit pair suffixes.
#include "decode/control.h"

#include <gtest/gtest.h>

#include "support/midi_bytes.h"

namespace seqlist::testing {
namespace {

// Checks how control change events are listed, by building tiny tracks, listing them and comparing
// the text byte for byte. Tables of controller, value and expected tail go through
// expect_controls, which adds the part of the line that does not vary. One test instead writes the
// same fields in two ways in memory and compares the results over 256 values. The last tests take
// the input away in the middle of an event, where the end of the file and the end of a track give
// different listings.
const std::string undefined = "\x96\xa2\x92\xe8\x8b`";                // 未定義 (undefined)
// Both constants hold Shift_JIS bytes, where the second byte of a character can be plain ASCII,
// like the p here and the backquote above. Respelling them in UTF-8 would break the byte
// comparison.
const std::string general_purpose = "\x94\xc4\x97p\x91\x80\x8d\xec";  // 汎用操作 (general purpose)

// The number and the value are raw bytes, so a table can also hold controller numbers above 127,
// such as 200.
struct control_case {
  std::uint8_t number;
  std::uint8_t value;
  std::string text;  // what follows "contc"
};

// Each case becomes a track of its own with delta time 0 and status 0xB0, hence the fixed time 0
// and channel 0. EXPECT lets the remaining cases run after a mismatch.
void expect_controls(const std::vector<control_case>& cases) {
  for (const control_case& c : cases) {
    EXPECT_EQ(event_lines({0x00, 0xB0, c.number, c.value}), "        0 ch=0 contc" + c.text + "\n")
        << "controller " << int{c.number} << " value " << int{c.value};
  }
}

// The listing of a one-track file whose declared length runs past the bytes it holds, so
// that every missing byte reads as the end of input.
std::string truncated_listing(const bytes& events) {
  bytes chunk = track_chunk(events);
  // Byte 7 is the low byte of the big-endian length after the four-byte ID. Three event bytes give
  // a declared length of 11, eight more than the file holds. The other length bytes stay as they
  // are, so the events must be shorter than 248 bytes for the sum to fit.
  chunk[7] = static_cast<std::uint8_t>(events.size() + 8);
  return list_bytes(concat({header_chunk(1), chunk})).text;
}

// The walker writes a control change of a controller with a ready-made block as that block with
// the value put in; it must match the fields written one by one around the read, and the
// controllers whose labels take the value or an annotation must have no block.
TEST(ShowControl, ReadyMadeBlocksMatchTheFieldsWrittenOneByOne) {
  int with_block = 0;
  for (int number = 0; number < controller_count; ++number) {
    const control_change::control_block* block =
        control_change::control_block_for(static_cast<byte_value>(number));
    if (block == nullptr) continue;
    ++with_block;
    // Goes past 127, the largest legal data byte, because a broken file can hold any byte here and
    // both writers must still agree.
    for (int value = 0; value < 256; ++value) {
      auto value_byte = static_cast<std::uint8_t>(value);
      std::string from_block = text_written_by(
          [&](line_cursor& line) { write_control_of_bytes(line, *block, value_byte); });
      // write_control fetches the value through the callable, while the block writer takes it as
      // an argument. This callable returns the byte at once, so no track end or end of input can
      // come between the fields.
      std::string fields = text_written_by([&](line_cursor& line) {
        write_control(line, static_cast<byte_value>(number),
                      [value_byte] { return byte_value{value_byte}; });
      });
      ASSERT_EQ(from_block, fields) << "controller " << number << " value " << value;
    }
  }
  // Without this floor, a lookup that returned null for every controller would skip all the
  // comparisons and still pass.
  EXPECT_GT(with_block, 100);
  // The tail of these lines depends on the value, which a block with one slot for the number
  // cannot express: controller 0 adds "mu80 sfx" for 64 and nothing for 1.
  for (int number : {0, 32, 98, 99, 100, 101, 122, 126}) {
    EXPECT_EQ(control_change::control_block_for(static_cast<byte_value>(number)), nullptr)
        << "controller " << number;
  }
  // The lookup must answer null outside its range. An end of input arrives as controller -1, and a
  // byte with its high bit set gives 128 to 255.
  for (int number : {-1, 128, 255}) {
    EXPECT_EQ(control_change::control_block_for(static_cast<byte_value>(number)), nullptr)
        << "controller " << number;
  }
}

// The two halves of a pair lie 32 apart: 7 and 39 share a name and differ in (MSB) and (LSB).
// Short names are padded to ten columns, so balance gets three blanks and controller 3 shows ten.
// Rows such as 20 and 31, or 80 and 83, sit at the ends of runs that share a label.
TEST(ShowControl, LabelsAndSuffixes) {
  // Spellings such as "main volum" and "expresion" are part of the output being compared, so
  // correcting one only here fails the test.
  expect_controls({
      {7, 100, " p=  7 v=100 main volum(gm)(MSB)"},
      {39, 5, " p= 39 v=  5 main volum(gm)(LSB)"},
      {1, 0, " p=  1 v=  0 modulation(gm)(MSB)"},
      {3, 10, " p=  3 v= 10           (MSB)"},
      {41, 0, " p= 41 v=  0           (LSB)"},
      {8, 1, " p=  8 v=  1 balance   (MSB)"},
      {10, 64, " p= 10 v= 64 pan pot   (gm)(MSB)"},
      {43, 0, " p= 43 v=  0 expresion (gm)(LSB)"},
      {13, 0, " p= 13 v=  0 effect_c_2(MSB)"},
      {45, 0, " p= 45 v=  0 effect_c_2(LSB)"},
      {14, 0, " p= 14 v=  0 " + undefined + "(MSB)"},
      {47, 0, " p= 47 v=  0 " + undefined + "(LSB)"},
      {16, 0, " p= 16 v=  0 " + general_purpose + "_1(MSB)"},
      {19, 0, " p= 19 v=  0 " + general_purpose + "_4(MSB)"},
      {20, 0, " p= 20 v=  0 " + undefined + "(MSB)"},
      {31, 0, " p= 31 v=  0 " + undefined + "(MSB)"},
      {48, 0, " p= 48 v=  0 " + general_purpose + "_1(LSB)"},
      {51, 0, " p= 51 v=  0 " + general_purpose + "_4(LSB)"},
      {63, 0, " p= 63 v=  0 " + undefined + "(LSB)"},
      {64, 127, " p= 64 v=127 hold 1(danper)(gm)"},
      {70, 0, " p= 70 v=  0 Sound Controller #1 (Sound Variation)"},
      {74, 0, " p= 74 v=  0 cutoff frequency(xg) brightness"},
      {75, 0, " p= 75 v=  0 " + undefined},
      {79, 0, " p= 79 v=  0 " + undefined},
      {80, 0, " p= 80 v=  0 " + general_purpose + "_5"},
      {83, 0, " p= 83 v=  0 " + general_purpose + "_8"},
      {84, 0, " p= 84 v=  0 portament control(legart)(gs,xg)"},
      {90, 0, " p= 90 v=  0 " + undefined},
      {91, 40, " p= 91 v= 40 reverb(gs,xg)"},
      {95, 0, " p= 95 v=  0 phaser"},
      {96, 0, " p= 96 v=  0 data++(xg)"},
      {102, 0, " p=102 v=  0 " + undefined},
      {119, 0, " p=119 v=  0 " + undefined},
      {120, 0, " p=120 v=  0 mode message:all sound off(gm)"},
      {121, 0, " p=121 v=  0 mode message:reset all controlers(gm)"},
      {127, 0, " p=127 v=  0 mode message:pori mode on(gs)"},
      {128, 0, " p=128 v=  0 " + undefined},
      {200, 0, " p=200 v=  0 " + undefined},
  });
}

// The same value means different things per controller: 8 is the vibrate rate under 98 and adds
// nothing under 99. Values without an annotation, such as 101 under 98 or 27 under 99, leave the
// bare label. Where there is a suffix, (GS) or (LSB), it comes after the annotation.
TEST(ShowControl, AnnotationsByValue) {
  expect_controls({
      {0, 0, " p=  0 v=  0 bankselect(gs,xg) mu80 normal (GS)"},
      {0, 64, " p=  0 v= 64 bankselect(gs,xg) mu80 sfx (GS)"},
      {0, 126, " p=  0 v=126 bankselect(gs,xg) mu80 dramm or gs:cm-64 (GS)"},
      {0, 127, " p=  0 v=127 bankselect(gs,xg) mu80 dramm or gs:mt-32 (GS)"},
      {0, 1, " p=  0 v=  1 bankselect(gs,xg) (GS)"},
      {32, 0, " p= 32 v=  0 bankselect(gs,xg) sc88 default(LSB)"},
      {32, 1, " p= 32 v=  1 bankselect(gs,xg) sc88 55-map(LSB)"},
      {32, 2, " p= 32 v=  2 bankselect(gs,xg) sc88 88-map(LSB)"},
      {32, 64, " p= 32 v= 64 bankselect(gs,xg)(LSB)"},
      {98, 8, " p= 98 v=  8 NRPN:LSB vibrate rate(gs,xg)"},
      {98, 10, " p= 98 v= 10 NRPN:LSB vibrate delay(gs,xg)"},
      {98, 33, " p= 98 v= 33 NRPN:LSB tvf resonance(gs,xg)"},
      {98, 100, " p= 98 v=100 NRPN:LSB tvf tva decay time(gs,xg)"},
      {98, 101, " p= 98 v=101 NRPN:LSB"},
      {98, 102, " p= 98 v=102 NRPN:LSB tvf tva release time(gs,xg)"},
      {99, 1, " p= 99 v=  1 NRPN:MSB gs edit"},
      {99, 20, " p= 99 v= 20 NRPN:MSB drums cutoff frequency(xg)"},
      {99, 26, " p= 99 v= 26 NRPN:MSB drums tva(gs,xg)"},
      {99, 27, " p= 99 v= 27 NRPN:MSB"},
      {99, 28, " p= 99 v= 28 NRPN:MSB drums pan(gs,xg)"},
      {99, 31, " p= 99 v= 31 NRPN:MSB drums variation send level(xg)"},
      {99, 8, " p= 99 v=  8 NRPN:MSB"},
      {100, 0, " p=100 v=  0 RPN:LSB pitch_bend_sencitivity(gm)"},
      {100, 2, " p=100 v=  2 RPN:LSB course_tuning(gm)"},
      {100, 127, " p=100 v=127 RPN:LSB RPN null"},
      {100, 3, " p=100 v=  3 RPN:LSB"},
      {101, 0, " p=101 v=  0 RPN:MSB gm edit"},
      {101, 127, " p=101 v=127 RPN:MSB RPN null"},
      {101, 2, " p=101 v=  2 RPN:MSB"},
      {122, 0, " p=122 v=  0 mode message:local control off"},
      {122, 1, " p=122 v=  1 mode message:local control on"},
      {122, 127, " p=122 v=127 mode message:local control on"},
      {126, 16, " p=126 v= 16 mode message:mono mode on(gs) chanell=16"},
      {126, 0, " p=126 v=  0 mode message:mono mode on(gs) chanell=0"},
      // A value that another controller annotates adds nothing here.
      {1, 0, " p=  1 v=  0 modulation(gm)(MSB)"},
      {123, 0, " p=123 v=  0 mode message:all note off(gm)"},
  });
}

// The second event has no status byte: 0x0A follows its delta time directly. It keeps channel 3
// from 0xB3, and five dashes stand where contc would be.
TEST(ShowControl, RunningStatusDecodesTheSameWay) {
  EXPECT_EQ(event_lines({0x00, 0xB3, 0x07, 0x64, 0x00, 0x0A, 0x40}),
            "        0 ch=3 contc p=  7 v=100 main volum(gm)(MSB)\n"
            "        0 ch=3 ----- p= 10 v= 64 pan pot   (gm)(MSB)\n");
}

// A missing byte reads as -1 and is printed like a number. The line is still completed, but no
// track end line follows it.
TEST(ShowControl, EndOfInputIsPrintedAndEndsTheWalk) {
  const std::string chunk_line = header_listing(1) + "track 0 data length=";
  EXPECT_EQ(truncated_listing({0x00, 0xB0, 0x07}),
            chunk_line + "11\n        0 ch=0 contc p=  7 v= -1 main volum(gm)(MSB)\n");
  EXPECT_EQ(truncated_listing({0x00, 0xB0, 0x7E}),
            chunk_line +
                "11\n        0 ch=0 contc p=126 v= -1 mode message:mono mode on(gs) chanell=-1\n");
  // With the number missing too, both fields show -1, and controller -1 gets the label of an
  // undefined one.
  EXPECT_EQ(truncated_listing({0x00, 0xB0}),
            chunk_line + "10\n        0 ch=0 contc p= -1 v= -1 " + undefined + "\n");
  // Local control takes the end of input for a value other than 0.
  EXPECT_EQ(truncated_listing({0x00, 0xB0, 0x7A}),
            chunk_line + "11\n        0 ch=0 contc p=122 v= -1 mode message:local control on\n");
}

// Here the declared length is exact, so the track runs out before the value is read. The line
// stops after the number without a newline, the track end is printed on the same line, and the
// walk goes on with track 1 instead of taking its first byte as the value.
TEST(ShowControl, TrackEndWhileReadingTheValue) {
  bytes file = midi_file({{0x00, 0xB0, 0x07}, {0x00, 0xFF, 0x2F, 0x00}});
  EXPECT_EQ(list_bytes(file).text, header_listing(2) +
                                       "track 0 data length=3\n"
                                       "        0 ch=0 contc p=  7---------- track 0 end\n"
                                       "track 1 data length=4\n"
                                       "        0 meta t=x2f l=x 0 endtrack\n"
                                       "---------- track 1 end\n");
}

}  // namespace
}  // namespace seqlist::testing
