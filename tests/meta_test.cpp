// Meta event fields: type and length, labels by type, data as text or as bytes, and what
// the data leave in data_buf.
#include <gtest/gtest.h>

#include "decode/formatters.h"
#include "scan/scan.h"
#include "support/midi_bytes.h"

namespace seqlist::testing {
namespace {

const std::string meta_prefix = "        0 meta ";

struct meta_case {
  bytes after_status;  // the type, the length and the data
  std::string text;    // what follows "meta "
};

void expect_metas(const std::vector<meta_case>& cases) {
  for (const meta_case& c : cases) {
    EXPECT_EQ(event_lines(concat({{0x00, 0xFF}, c.after_status})), meta_prefix + c.text + "\n");
  }
}

// The listing of a one-track file whose declared length runs past the bytes it holds, so
// that every missing byte reads as the end of input.
std::string truncated_listing(const bytes& events) {
  bytes chunk = track_chunk(events);
  chunk[7] = static_cast<std::uint8_t>(events.size() + 8);
  return list_bytes(concat({header_chunk(1), chunk})).text;
}

std::string truncated_track(std::size_t declared_length) {
  return header_listing(1) + "track 0 data length=" + std::to_string(declared_length) + "\n";
}

// Calls show_meta directly on the bytes that follow the type, inside a long track.
byte_value meta_result(byte_value type, const bytes& after_type) {
  memory_source source(after_type.data(), after_type.size());
  byte_input in(source);
  string_writer writer;
  output_sink sink(writer);
  begin_listing(sink);
  scan.chunk_len = 1000;
  byte_value result = show_meta(type, in);
  scan.out = nullptr;
  return result;
}

TEST(ShowMeta, LabelAndDataFormByType) {
  expect_metas({
      {{0x00, 0x02, 0x00, 0x01}, "t=x 0 l=x 2 seq_ptn=  0  1"},
      {{0x01, 0x01, 'A'}, "t=x 1 l=x 1 txt_dat=A"},
      {{0x02, 0x01, 'A'}, "t=x 2 l=x 1 cpright=A"},
      {{0x03, 0x05, 'P', 'i', 'a', 'n', 'o'}, "t=x 3 l=x 5 track_n=Piano"},
      {{0x04, 0x01, 'A'}, "t=x 4 l=x 1 inst_nm=A"},
      {{0x05, 0x01, 'A'}, "t=x 5 l=x 1 lyric  =A"},
      {{0x06, 0x01, 'A'}, "t=x 6 l=x 1 marker =A"},
      {{0x07, 0x01, 'A'}, "t=x 7 l=x 1 cue_pnt=A"},
      {{0x08, 0x01, 'A'}, "t=x 8 l=x 1 undefin=A"},
      {{0x09, 0x01, 'A'}, "t=x 9 l=x 1 other  = 41"},
      {{0x0A, 0x02, 0x41, 0x42}, "t=x a l=x 2 other  = 41 42"},
      {{0x1F, 0x01, 'A'}, "t=x1f l=x 1 other  = 41"},
      {{0x20, 0x01, 0x05}, "t=x20 l=x 1 channel=  5"},
      {{0x21, 0x01, 0x00}, "t=x21 l=x 1 port_No=  0"},
      {{0x22, 0x01, 'A'}, "t=x22 l=x 1 other  = 41"},
      {{0x2F, 0x00}, "t=x2f l=x 0 endtrack"},
      {{0x51, 0x03, 0x07, 0xA1, 0x20}, "t=x51 l=x 3 tempo  =  7 a1 20"},
      {{0x54, 0x05, 0x60, 0x00, 0x03, 0x00, 0x00}, "t=x54 l=x 5 smpte  = 60  0  3  0  0"},
      {{0x58, 0x04, 0x04, 0x02, 0x18, 0x08}, "t=x58 l=x 4 beat   =  4  2 18  8"},
      {{0x59, 0x02, 0xFF, 0x01}, "t=x59 l=x 2 scale  = ff  1"},
      {{0x7E, 0x01, 'A'}, "t=x7e l=x 1 other  = 41"},
      {{0x7F, 0x03, 0x43, 0x7B, 0x00}, "t=x7f l=x 3 original 43 7b  0"},
      {{0xFF, 0x01, 'A'}, "t=xff l=x 1 other  = 41"},
      {{0x01, 0x00}, "t=x 1 l=x 0 txt_dat="},
  });
}

TEST(ShowMeta, TextIsWrittenAsRawBytesUpToTheFirstZero) {
  expect_metas({
      {{0x01, 0x05, '%', 's', '%', 'd', '\\'}, "t=x 1 l=x 5 txt_dat=%s%d\\"},
      {{0x03, 0x04, 0x82, 0xA0, 0x5C, 0xFF}, "t=x 3 l=x 4 track_n=\x82\xa0\\\xff"},
      {{0x05, 0x04, 0x41, 0x00, 0x42, 0x43}, "t=x 5 l=x 4 lyric  =A"},
  });
}

TEST(ShowMeta, LengthIsOneByte) {
  bytes text(129, 'a');
  bytes events = concat({{0x00, 0xFF, 0x01, 0x81}, text, {0x00, 0xFF, 0x2F, 0x00}});
  EXPECT_EQ(event_lines(events), meta_prefix + "t=x 1 l=x81 txt_dat=" + std::string(129, 'a') +
                                     "\n" + meta_prefix + "t=x2f l=x 0 endtrack\n");
}

TEST(ShowMeta, RunningStatusTakesTheByteAsType) {
  EXPECT_EQ(event_lines({0x00, 0xFF, 0x03, 0x01, 'A', 0x00, 0x21, 0x01, 0x00}),
            meta_prefix + "t=x 3 l=x 1 track_n=A\n        0 ---- -----t=x21 l=x 1 port_No=  0\n");
}

TEST(ShowMeta, ReturnsTheLastByteRead) {
  EXPECT_EQ(meta_result(0x03, {0x05, 'P', 'i', 'a', 'n', 'o', 0x12}), 'o');
  EXPECT_EQ(meta_result(0x05, {0x04, 0x41, 0x00, 0x42, 0x43}), 0x43);
  EXPECT_EQ(meta_result(0x2F, {0x00, 0x12}), 0);
  EXPECT_EQ(meta_result(0x51, {0x03, 0x07}), end_of_input);
  EXPECT_EQ(meta_result(0x03, {}), end_of_input);
}

TEST(ShowMeta, EndOfInputAtTheLengthShowsOnlyTheLabel) {
  // The first event leaves text in data_buf; none of it may show after a missing length.
  const bytes earlier = {0x00, 0xFF, 0x01, 0x03, 'X', 'Y', 'Z'};
  const std::string earlier_line = meta_prefix + "t=x 1 l=x 3 txt_dat=XYZ\n";
  EXPECT_EQ(truncated_listing(concat({earlier, {0x00, 0xFF, 0x03}})),
            truncated_track(18) + earlier_line + meta_prefix + "t=x 3 l=xffff track_n=\n");
  EXPECT_EQ(truncated_listing(concat({earlier, {0x00, 0xFF, 0x51}})),
            truncated_track(18) + earlier_line + meta_prefix + "t=x51 l=xffff tempo  =\n");
  // The end of input in status position after a meta event is a meta type of its own.
  EXPECT_EQ(truncated_listing({0x00, 0xFF, 0x2F, 0x00, 0x00}),
            truncated_track(13) + meta_prefix +
                "t=x2f l=x 0 endtrack\n        0 ---- -----t=xffff l=xffff other  =\n");
}

TEST(ShowMeta, EndOfInputInsideTheDataReadsAsFf) {
  EXPECT_EQ(truncated_listing({0x00, 0xFF, 0x01, 0x03, 'A'}),
            truncated_track(13) + meta_prefix + "t=x 1 l=x 3 txt_dat=A\xff\xff\n");
  EXPECT_EQ(truncated_listing({0x00, 0xFF, 0x51, 0x03, 0x07}),
            truncated_track(13) + meta_prefix + "t=x51 l=x 3 tempo  =  7 ff ff\n");
}

TEST(ShowMeta, TrackEndInsideTheDataAbandonsTheEvent) {
  bytes file = midi_file({{0x00, 0xFF, 0x01, 0x05, 'a'}, {0x00, 0xFF, 0x2F, 0x00}});
  EXPECT_EQ(list_bytes(file).text, header_listing(2) + "track 0 data length=5\n" + meta_prefix +
                                       "t=x 1 l=x 5 ---------- track 0 end\n"
                                       "track 1 data length=4\n" +
                                       meta_prefix +
                                       "t=x2f l=x 0 endtrack\n"
                                       "---------- track 1 end\n");
}

TEST(ShowMeta, DataBufKeepsOlderBytesPastTheEndingZero) {
  list_bytes(midi_file({{0x00, 0xFF, 0x01, 0x06, 'A', 'B', 'C', 'D', 'E', 'F', 0x00, 0xFF, 0x03,
                         0x03, 'x', 'y', 'z'}}));
  const bytes expected = {'x', 'y', 'z', 0, 'E', 'F', 0};
  EXPECT_EQ(bytes(scan.data_buf.begin(), scan.data_buf.begin() + 7), expected);
}

TEST(Listing, MetaAndControlEventsAmongNotes) {
  bytes track = {
      0x00, 0xFF, 0x03, 0x05, 'P',  'i',  'a',  'n',   // track name
      'o',  0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // tempo
      0x00, 0xC0, 0x00,                                // program
      0x00, 0xB0, 0x07, 0x64,                          // volume
      0x00, 0x0A, 0x40,                                // pan, by running status
      0x00, 0x90, 0x3C, 0x64,                          // note on
      0x83, 0x60, 0x3C, 0x00,                          // note off as velocity 0
      0x00, 0xFF, 0x06, 0x03, 'e',  'n',  'd',         // marker
      0x00, 0xFF, 0x2F, 0x00,                          // end of track
  };
  EXPECT_EQ(list_bytes(midi_file({track})).text,
            header_listing(1) + "track 0 data length=" + std::to_string(track.size()) + "\n" +
                meta_prefix + "t=x 3 l=x 5 track_n=Piano\n" + meta_prefix +
                "t=x51 l=x 3 tempo  =  7 a1 20\n"
                "        0 ch=0 progc p=  0 GM pf grand piano   LA acou piano 1 PCM a piano 1  \n"
                "        0 ch=0 contc p=  7 v=100 main volum(gm)(MSB)\n"
                "        0 ch=0 ----- p= 10 v= 64 pan pot   (gm)(MSB)\n"
                "        0 ch=0 nt_on k=x3c v=x64  C 4\n"
                "      480 ch=0 ----- k=x3c v=x 0  C 4\n" +
                meta_prefix + "t=x 6 l=x 3 marker =end\n" + meta_prefix +
                "t=x2f l=x 0 endtrack\n"
                "---------- track 0 end\n");
}

// A meta event whose data lie wholly in the input's buffer is taken in one move; one read
// as its bytes arrive one at a time is taken byte by byte. Both list alike: short and long
// data, text with a zero inside, no data, data that the track's declared end or the end of the
// input cuts short, and a short text after a long one, which finds the longer one's bytes
// left in data_buf.
TEST(ShowMeta, DataInTheBufferListAsDataReadByteByByte) {
  bytes long_text(200, 'x');
  bytes texts = concat({{0x00, 0xFF, 0x01, 200}, long_text, {0x00, 0xFF, 0x03, 0x02, 'a', 'b'}});
  bytes all_lengths;
  for (int length : {0, 1, 2, 127, 128, 255}) {
    all_lengths.insert(all_lengths.end(), {0x00, 0xFF, 0x7F, static_cast<std::uint8_t>(length)});
    for (int i = 0; i < length; ++i) all_lengths.push_back(static_cast<std::uint8_t>(i * 37));
  }
  const bytes files[] = {
      midi_file({{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xFF, 0x01, 0x04, 'a', 0x00, 'b',
                  'c', 0x00, 0xFF, 0x2F, 0x00}}),
      midi_file({texts}),
      midi_file({all_lengths}),
      concat({header_chunk(2), track_claiming(8, {0x00, 0xFF, 0x05, 0x08, 'l', 'y', 'r', 'i'}),
              track_chunk({0x00, 0xFF, 0x06, 0x03, 'e', 'n', 'd'})}),
      concat({header_chunk(1), track_claiming(100, {0x00, 0xFF, 0x01, 0x0A, 'c', 'u', 't'})}),
  };
  for (const bytes& file : files) {
    for (int total_mode : {0, 1}) {
      listing whole = list_bytes(file, total_mode);
      listing one_by_one = list_bytes_in_steps(file, 1, total_mode);
      EXPECT_EQ(whole.status, one_by_one.status);
      EXPECT_EQ(whole.text, one_by_one.text);
    }
  }
}

}  // namespace
}  // namespace seqlist::testing
