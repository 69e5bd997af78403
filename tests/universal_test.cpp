// The universal non-real-time (0x7E) and real-time (0x7F) exclusive message decoders.
#include <gtest/gtest.h>

#include "decode/maker_decoders.h"
#include "support/decoder_output.h"
#include "support/midi_bytes.h"

namespace seqlist::testing {
namespace {

struct message_case {
  bytes message;  // data_buf from position 0: the maker ID, then the message's further bytes
  // The decoder's own text, without the maker name before it or the newline after it.
  std::string expected;
};

// Messages need at least three bytes, since the failure text reads position 2, the sub-ID #1 that
// picks the kind. The unary plus turns that byte into an int so that it prints as a decimal
// number. Cases that share a sub-ID #1 are told apart by their expected text.
void expect_texts(void (*decoder)(), const std::vector<message_case>& cases) {
  for (const message_case& c : cases) {
    EXPECT_EQ(decoder_text(decoder, c.message), c.expected) << "message byte 2 = " << +c.message[2];
  }
}

// A cueing message: sub-ID #2 `cmd`, five time bytes, the event number low byte `event_low`.
bytes cueing(std::uint8_t cmd, std::uint8_t event_low) {
  // The event number's low byte lands at position 9, where the decoder looks for it; the high byte
  // after it stays 0.
  return {0x7E, 0x7F, 0x04, cmd, 0x01, 0x02, 0x03, 0x04, 0x05, event_low, 0x00, 0xF7};
}

// "GM " is written as soon as sub-ID #1 is 9, before the device and sub-ID #2 are judged. On or
// off follows only for device 7F with sub-ID #2 1 or 2, so a message to device 10 keeps the bare
// "GM " with its trailing space.
TEST(UniversalNonRealtime, GeneralMidiOnOnlyToAllDevices) {
  expect_texts(show_universal_non_realtime,
               {
                   {{0x7E, 0x7F, 0x09, 0x01, 0xF7}, "GM on"},
                   {{0x7E, 0x7F, 0x09, 0x02, 0xF7}, "GM off"},
                   {{0x7E, 0x10, 0x09, 0x01, 0xF7}, "GM "},
                   {{0x7E, 0x10, 0x09, 0x02, 0xF7}, "GM "},
                   {{0x7E, 0x7F, 0x09, 0x03, 0xF7}, "GM "},
                   // Cut short before sub-ID #2: position 3 holds what was there (zero here).
                   {{0x7E, 0x7F, 0x09}, "GM "},
               });
}

// Sub-ID #1 picks the label and sub-ID #2 a refinement of it. An unknown sub-ID #2 leaves the
// plain label, as 07 04 gives "file dump", while an unknown sub-ID #1 gives no text at all. The
// values 00, 0A, 7A and FF probe below, between and above the known ones. Labels are compared to
// the letter, so their spelling and brackets are part of the listing's format.
TEST(UniversalNonRealtime, KindsBySubIdOneWithTheirSubLabels) {
  expect_texts(show_universal_non_realtime,
               {
                   {{0x7E, 0x7F, 0x01, 0x00, 0xF7}, "sample dump header"},
                   {{0x7E, 0x7F, 0x02, 0x01, 0xF7}, "sample data packet"},
                   {{0x7E, 0x7F, 0x03, 0x00, 0xF7}, "sample dump request"},
                   {{0x7E, 0x7F, 0x05, 0x01, 0xF7}, "sample dump extention:multi loop point"},
                   {{0x7E, 0x7F, 0x05, 0x02, 0xF7}, "sample dump extention:loop point request"},
                   {{0x7E, 0x7F, 0x05, 0x03, 0xF7}, "sample dump extention"},
                   {{0x7E, 0x7F, 0x06, 0x01, 0xF7}, "general infomation:identity request"},
                   {{0x7E, 0x00, 0x06, 0x02, 0xF7}, "general infomation:identity reply"},
                   {{0x7E, 0x7F, 0x07, 0x01, 0xF7}, "file dump(header)"},
                   {{0x7E, 0x7F, 0x07, 0x03, 0xF7}, "file dump(request)"},
                   {{0x7E, 0x7F, 0x07, 0x7B, 0xF7}, "file dump(eof)"},
                   {{0x7E, 0x7F, 0x07, 0x7F, 0xF7}, "file dump(ack)"},
                   {{0x7E, 0x7F, 0x07, 0x04, 0xF7}, "file dump"},
                   {{0x7E, 0x7F, 0x08, 0x01, 0xF7}, "MIDI tuning(dump req)"},
                   {{0x7E, 0x7F, 0x08, 0x02, 0xF7}, "MIDI tuning(dump)"},
                   {{0x7E, 0x00, 0x7B, 0x00, 0xF7}, "EOF"},
                   {{0x7E, 0x00, 0x7C, 0x00, 0xF7}, "wait"},
                   {{0x7E, 0x00, 0x7D, 0x00, 0xF7}, "cancel"},
                   {{0x7E, 0x00, 0x7E, 0x00, 0xF7}, "NAK"},
                   {{0x7E, 0x00, 0x7F, 0x00, 0xF7}, "ACK"},
                   {{0x7E, 0x7F, 0x00, 0x01, 0xF7}, ""},
                   {{0x7E, 0x7F, 0x0A, 0x01, 0xF7}, ""},
                   {{0x7E, 0x7F, 0x7A, 0x01, 0xF7}, ""},
                   {{0x7E, 0x7F, 0xFF, 0xFF, 0xFF}, ""},
               });
}

// The two lookups are independent: sub-ID #2 picks the text after the colon, the event number the
// text after the tab, and either may be missing. Sub-ID #2 10 has no label, yet event number 4
// still adds "system stop"; 0B has one, but event number 6 adds nothing. With 20 and 9 both are
// absent.
TEST(UniversalNonRealtime, CueingLabelThenSpecialLabelByEventNumber) {
  expect_texts(show_universal_non_realtime,
               {
                   {cueing(0x01, 0x00), "MIDI time code (Cueing):panch in point\t:timecode offset"},
                   {cueing(0x00, 0x01), "MIDI time code (Cueing):special\t:enable eventlist"},
                   {cueing(0x0F, 0x05),
                    "MIDI time code (Cueing):event name in additional info\t:event request"},
                   {cueing(0x0B, 0x06), "MIDI time code (Cueing):cue point"},
                   {cueing(0x10, 0x04), "MIDI time code (Cueing)\t:system stop"},
                   {cueing(0x20, 0x09), "MIDI time code (Cueing)"},
               });
}

// The byte is 0 because that value has a special label: a decoder that looked at it for these
// kinds would add "timecode offset" after a tab.
TEST(UniversalNonRealtime, EventNumberByteIsReadOnlyForCueing) {
  // Position 9 holds a special label's value, but only sub-ID #1 4 looks at it.
  expect_texts(show_universal_non_realtime,
               {
                   {{0x7E, 0x7F, 0x07, 0x01, 0, 0, 0, 0, 0, 0x00}, "file dump(header)"},
                   {{0x7E, 0x7F, 0x09, 0x01, 0, 0, 0, 0, 0, 0x00}, "GM on"},
               });
}

// The number is position 4 printed as an unsigned decimal, with no masking to seven bits, so FF
// gives 255. Position 5, the high byte, is ignored: 00 40 prints 0. Volume needs device 7F,
// whereas balance is also recognised for device 10. Other messages with sub-ID #1 4 fall back to
// "MIDI device control".
TEST(UniversalRealtime, MasterVolumeAndBalancePrintTheLowByte) {
  expect_texts(show_universal_realtime,
               {
                   {{0x7F, 0x7F, 0x04, 0x01, 0x7F, 0x7F, 0xF7}, "master volume 127"},
                   {{0x7F, 0x7F, 0x04, 0x01, 0x00, 0x40, 0xF7}, "master volume 0"},
                   {{0x7F, 0x7F, 0x04, 0x01, 0xFF, 0xFF, 0xFF}, "master volume 255"},
                   {{0x7F, 0x10, 0x04, 0x02, 0x00, 0x40, 0xF7}, "master balance 0"},
                   {{0x7F, 0x7F, 0x04, 0x02, 0x40, 0x00, 0xF7}, "master balance 64"},
                   // Master volume to one device is not recognised: device control instead.
                   {{0x7F, 0x10, 0x04, 0x01, 0x7F, 0x7F, 0xF7}, "MIDI device control"},
                   {{0x7F, 0x7F, 0x04, 0x03, 0x7F, 0x7F, 0xF7}, "MIDI device control"},
               });
}

// The same sub-IDs mean different things under the two makers, so the tables cannot be shared: 08
// 02 is "retune" here and "dump" under 7E, and 06 is machine control here but general information
// there. As in the other decoder, an unknown sub-ID #2 leaves the plain label, and an unknown
// sub-ID #1 gives nothing.
TEST(UniversalRealtime, KindsBySubIdOneWithTheirSubLabels) {
  expect_texts(show_universal_realtime,
               {
                   {{0x7F, 0x7F, 0x01, 0x01, 0xF7}, "MIDI time code(full message)"},
                   {{0x7F, 0x7F, 0x01, 0x02, 0xF7}, "MIDI time code(user bits)"},
                   {{0x7F, 0x7F, 0x01, 0x03, 0xF7}, "MIDI time code"},
                   {{0x7F, 0x7F, 0x02, 0x01, 0xF7}, "MIDI show control"},
                   {{0x7F, 0x7F, 0x03, 0x01, 0xF7}, "notation information(bar number)"},
                   {{0x7F, 0x7F, 0x03, 0x02, 0xF7}, "notation information(time sig)"},
                   {{0x7F, 0x7F, 0x06, 0x01, 0xF7}, "MIDI machine control(command)"},
                   {{0x7F, 0x7F, 0x07, 0x01, 0xF7}, "MIDI machine control(response)"},
                   {{0x7F, 0x7F, 0x08, 0x02, 0xF7}, "MIDI tuning(retune)"},
                   {{0x7F, 0x7F, 0x00, 0x01, 0xF7}, ""},
                   {{0x7F, 0x7F, 0x05, 0x01, 0xF7}, ""},
                   {{0x7F, 0x7F, 0x09, 0x01, 0xF7}, ""},
                   {{0x7F, 0x7F, 0xFF, 0xFF, 0xFF}, ""},
               });
}

// These go through the whole event path, where the decoder's text comes after the message bytes,
// the maker name and one space. The length byte counts from the maker ID through F7, five for the
// GM messages.
TEST(UniversalLine, DecoderTextFollowsTheMakerName) {
  const bytes gm_on = {0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7};
  const bytes gm_off = {0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x02, 0xF7};
  // Cut short before sub-ID #2: position 3 still holds the 2 of the message before.
  const bytes gm_cut_short = {0x00, 0xF0, 0x03, 0x7E, 0x7F, 0x09};
  // The volume is the first 7F after 04 01; the second is the high byte, which is listed in hex
  // but does not affect the number.
  const bytes master_volume = {0x00, 0xF0, 0x07, 0x7F, 0x7F, 0x04, 0x01, 0x7F, 0x7F, 0xF7};
  EXPECT_EQ(event_lines(gm_on), "        0 F0_sts l=5 7e 7f  9  1 f7 ;univ:non-realtime GM on\n");
  // Both events must be in one listing, because the second depends on what the first left in the
  // buffer. GM off is sent first so that the leftover is a 2: a buffer cleared between messages
  // would give the bare "GM " instead.
  EXPECT_EQ(event_lines(concat({gm_off, gm_cut_short})),
            "        0 F0_sts l=5 7e 7f  9  2 f7 ;univ:non-realtime GM off\n"
            "        0 F0_sts l=3 7e 7f  9 ;univ:non-realtime GM off\n");
  EXPECT_EQ(event_lines(master_volume),
            "        0 F0_sts l=7 7f 7f  4  1 7f 7f f7 ;univ:realtime master volume 127\n");
}

}  // namespace
}  // namespace seqlist::testing
