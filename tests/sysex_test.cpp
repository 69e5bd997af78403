// The exclusive event formatters: length and bytes, manufacturer names, the choice of maker
// decoder, F7 packets, and the bytes that a short message finds left in the buffer.
#include <gtest/gtest.h>

#include "decode/maker_decoders.h"
#include "support/decoder_output.h"
#include "support/midi_bytes.h"

namespace seqlist::testing {
namespace {

const bytes gs_reset = {0x00, 0xF0, 0x0A, 0x41, 0x10, 0x42, 0x12,
                        0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7};
const std::string gs_reset_line =
    "        0 F0_sts l=10 41 10 42 12 40  0 7f  0 41 f7 ;Roland GS reset \n";

// An F0 event with delta time 0 carrying `message` after its length byte.
bytes sysex_event(const bytes& message) {
  return concat({{0x00, 0xF0, static_cast<std::uint8_t>(message.size())}, message});
}

// A one-track file whose track claims more bytes than `events` holds, so that the input ends
// inside the track.
bytes file_ending_inside_track(const bytes& events) {
  return concat({header_chunk(1), {'M', 'T', 'r', 'k', 0, 0, 0, 100}, events});
}

const std::string long_track_chunk_line = "track 0 data length=100\n";

TEST(Sysex, WorkedExamples) {
  EXPECT_EQ(event_lines(gs_reset), gs_reset_line);
  EXPECT_EQ(event_lines({0x00, 0xF7, 0x01, 0xF7}), "        0 F7_sts l=1 f7 ;EOX\n");
  EXPECT_EQ(event_lines({0x00, 0xF7, 0x01, 0xFF}), "        0 F7_sts l=1 ff ;system reset\n");
  // Only the first byte of a packet is named, whatever follows.
  EXPECT_EQ(event_lines({0x00, 0xF7, 0x02, 0xF7, 0x00}), "        0 F7_sts l=2 f7  0 ;EOX\n");
  EXPECT_EQ(event_lines({0x00, 0xF7, 0x02, 0x41, 0xF7}), "        0 F7_sts l=2 41 f7\n");
}

TEST(Sysex, ManufacturerNameRules) {
  struct name_case {
    bytes message;
    const char* expected;  // the line after "F0_sts"
  };
  const name_case cases[] = {
      {{0x00, 0x00, 0x0E}, " l=3  0  0  e ;Alesis "},
      {{0x00, 0x00, 0x64}, " l=3  0  0 64 ;Musonix "},
      {{0x00, 0x00, 0x65}, " l=3  0  0 65"},
      {{0x00, 0x00, 0x00}, " l=3  0  0  0 ; "},
      {{0x00, 0x20, 0x00}, " l=3  0 20  0 ;Dream "},
      {{0x00, 0x20, 0x0A}, " l=3  0 20  a ;Audiomatica "},
      {{0x00, 0x20, 0x0F}, " l=3  0 20  f ;Bontempi/Farfisa "},
      {{0x00, 0x20, 0x10}, " l=3  0 20 10"},
      {{0x00, 0x10, 0x00}, " l=3  0 10  0"},
      // A three-byte ID is never handed to the decoder of its third byte.
      {{0x00, 0x00, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00},
       " l=8  0  0 41 10 42 12 40  0 ;Microsoft "},
      {{0x01, 0xF7}, " l=2  1 f7 ;Sequential "},
      {{0x47, 0xF7}, " l=2 47 f7 ;Akai   "},
      {{0x56, 0x10, 0x42, 0x12}, " l=4 56 10 42 12 ; "},
      {{0x7D, 0x7F, 0x09, 0x01}, " l=4 7d 7f  9  1 ;univ:academic "},
      {{0xF7}, " l=1 f7"},
      {{0x80, 0x10, 0x42, 0x12}, " l=4 80 10 42 12"},
  };
  for (const name_case& c : cases) {
    EXPECT_EQ(event_lines(sysex_event(c.message)),
              std::string("        0 F0_sts") + c.expected + "\n");
  }
}

// Each of the six maker IDs hands the message to its own decoder, right after the name.
TEST(Sysex, MakerDecoderChosenByExactId) {
  struct decoder_case {
    void (*decoder)();
    bytes message;
    const char* name;
    const char* line_bytes;
  };
  const decoder_case cases[] = {
      {show_kawai,
       {0x40, 0x00, 0x10, 0x00, 0x08, 0x00, 0x00, 0xF7},
       "Kawaii",
       " 40  0 10  0  8  0  0 f7"},
      {show_roland,
       {0x41, 0x10, 0x45, 0x12, 0x10, 0x00, 0x00, 0xF7},
       "Roland",
       " 41 10 45 12 10  0  0 f7"},
      {show_korg,
       {0x42, 0x30, 0x30, 0x4E, 0x00, 0x00, 0x00, 0xF7},
       "Korg  ",
       " 42 30 30 4e  0  0  0 f7"},
      {show_yamaha,
       {0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7},
       "Yamaha",
       " 43 10 4c  0  0 7e  0 f7"},
      {show_universal_non_realtime,
       {0x7E, 0x7F, 0x09, 0x01, 0xF7, 0x00, 0x00, 0x00},
       "univ:non-realtime",
       " 7e 7f  9  1 f7  0  0  0"},
      {show_universal_realtime,
       {0x7F, 0x7F, 0x04, 0x01, 0x10, 0x20, 0xF7, 0x00},
       "univ:realtime",
       " 7f 7f  4  1 10 20 f7  0"},
  };
  for (const decoder_case& c : cases) {
    const std::string decoded = decoder_text(c.decoder, c.message);
    ASSERT_FALSE(decoded.empty()) << c.name;  // else the case could not tell a decoder ran
    EXPECT_EQ(
        event_lines(sysex_event(c.message)),
        std::string("        0 F0_sts l=8") + c.line_bytes + " ;" + c.name + " " + decoded + "\n");
  }
}

TEST(Sysex, ShortMessagesSeeWhatTheBufferStillHolds) {
  // Length 0 right after the GS reset: the reset's bytes are named and decoded again.
  EXPECT_EQ(event_lines(concat({gs_reset, {0x00, 0xF0, 0x00}})),
            gs_reset_line + "        0 F0_sts l=0 ;Roland GS reset \n");
  // Three bytes of a GS message: the address and data still stand from the reset.
  EXPECT_EQ(event_lines(concat({gs_reset, {0x00, 0xF0, 0x03, 0x41, 0x10, 0x42}})),
            gs_reset_line + "        0 F0_sts l=3 41 10 42 ;Roland GS reset \n");
  // The first event of a track finds the track's length field (00 00 00 03): ID 00 00 00.
  EXPECT_EQ(event_lines({0x00, 0xF0, 0x00}), "        0 F0_sts l=0 ; \n");
  EXPECT_EQ(event_lines({0x00, 0xF7, 0x01, 0xF7, 0x00, 0xF7, 0x00}),
            "        0 F7_sts l=1 f7 ;EOX\n        0 F7_sts l=0 ;EOX\n");
  // An F7 packet leaves its bytes for the next F0 message: maker 0xF7 has no name.
  EXPECT_EQ(event_lines({0x00, 0xF7, 0x01, 0xF7, 0x00, 0xF0, 0x00}),
            "        0 F7_sts l=1 f7 ;EOX\n        0 F0_sts l=0\n");
}

TEST(Sysex, InputEndingInsideAMessage) {
  // Two of five promised bytes: the rest read as the end of input and stored as 0xFF.
  EXPECT_EQ(list_bytes(file_ending_inside_track({0x00, 0xF0, 0x05, 0x41, 0x10})).text,
            header_listing(1) + long_track_chunk_line +
                "        0 F0_sts l=5 41 10 ffff ffff ffff ;Roland dev=16 mod=255 cmd=255\n");
  // The length itself is the end of input: nothing is read and the GS reset is named again.
  EXPECT_EQ(list_bytes(file_ending_inside_track(concat({gs_reset, {0x00, 0xF0}}))).text,
            header_listing(1) + long_track_chunk_line + gs_reset_line +
                "        0 F0_sts l=-1 ;Roland GS reset \n");
}

TEST(Sysex, LengthRunningPastTheEndOfATrackBeforeAnother) {
  const bytes cut_short = {0x00, 0xF0, 0x05, 0x41, 0x10};
  const listing result = list_bytes(midi_file({cut_short, {0x00, 0xFA}}));
  EXPECT_EQ(result.text, header_listing(2) + "track 0 data length=5\n" +
                             "        0 F0_sts l=5 41 10---------- track 0 end\n" +
                             "track 1 data length=2\n        0 start\n---------- track 1 end\n");
  EXPECT_EQ(result.status, 0);
}

// An exclusive message that lies wholly in the input's buffer is taken and written in one go;
// one read as its bytes arrive one at a time is taken byte by byte. Both list alike, with the
// maker decoders' lines: messages of several makers, F7 packets, lengths up to 255, a short
// message after a long one (which finds the longer one's bytes left in data_buf), and messages
// that the track's declared end or the end of the input cuts short.
TEST(Sysex, MessagesInTheBufferListAsMessagesReadByteByByte) {
  bytes long_message(255, 0x11);
  long_message.back() = 0xF7;
  const bytes makers = concat({gs_reset,
                               {0x00, 0xF0, 0x08, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7},
                               {0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7},
                               {0x00, 0xF7, 0x01, 0xF7, 0x00, 0xF7, 0x02, 0xFF, 0x00},
                               {0x00, 0xF0, 0x00}});
  const bytes files[] = {
      midi_file({makers}),
      midi_file({concat({{0x00, 0xF0, 0xFF}, long_message, gs_reset})}),
      midi_file({{0x00, 0xF0, 0x05, 0x41, 0x10}, {0x00, 0xFA}}),
      file_ending_inside_track(concat({gs_reset, {0x00, 0xF0, 0x0A, 0x41, 0x10, 0x42}})),
  };
  for (const bytes& file : files) {
    listing whole = list_bytes(file);
    listing one_by_one = list_bytes_in_steps(file, 1);
    EXPECT_EQ(whole.status, one_by_one.status);
    EXPECT_EQ(whole.text, one_by_one.text);
  }
}

}  // namespace
}  // namespace seqlist::testing
