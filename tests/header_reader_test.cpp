// The RIFF wrapper and the header chunk.
#include <gtest/gtest.h>

#include "scan/scan.h"
#include "support/midi_bytes.h"

namespace seqlist::testing {
namespace {

// Lists small hand-built files and compares what is printed ahead of the first track: the optional
// RIFF wrapper, the header fields and the message when either is cut short. mthd and riff take
// their length fields as raw bytes, so a case can declare a length that its body does not have.
// Some state outlasts a single read: the track count in scan, and older buffer bytes that a short
// header body does not overwrite.
const std::string cant_read = "seqlist:can't read\n";
// Needs a complete four-byte ID that is the wrong one, such as MTrk; a file of three bytes ends
// with cant_read instead.
const std::string not_midi = "seqlist:this file is not midi file\n";

bytes mthd(const bytes& length, const bytes& body) {
  return concat({{'M', 'T', 'h', 'd'}, length, body});
}

struct header_case {
  const char* name;
  bytes file;
  std::string expected;
  int status;
};

// Files that hold a header and no track: the walk then finds no chunk header.
TEST(ReadHeader, ListsEveryField) {
  // Division is a signed big-endian 16-bit number: 0x01E0 gives 480 and 0xFFE8 gives -24. The
  // track count comes from its low byte alone, so the bytes 1, 0 list as 0, not 256. A length
  // below 6 prints "header errer" without a newline and goes on, unless it is 0, which ends the
  // run. A body cut short prints none of its fields, even those whose bytes arrived.
  const header_case cases[] = {
      {"plain", mthd({0, 0, 0, 6}, {0, 1, 0, 2, 0x01, 0xE0}),
       "standard MIDI file\nheader length=6\nformat  =1\ntrack   =2\ndivision=480\n"
       "mode    =delta time\n\n----------\n" +
           cant_read,
       1},
      {"length from the fourth byte alone", mthd({0xFF, 0xFF, 0x01, 6}, {0, 2, 1, 0, 0xFF, 0xE8}),
       "standard MIDI file\nheader length=6\nformat  =2\ntrack   =0\ndivision=-24\n"
       "mode    =delta time\n\n----------\n" +
           cant_read,
       1},
      {"division 0x8000", mthd({0, 0, 0, 6}, {0, 0, 0, 1, 0x80, 0x00}),
       "standard MIDI file\nheader length=6\nformat  =0\ntrack   =1\ndivision=-32768\n"
       "mode    =delta time\n\n----------\n" +
           cant_read,
       1},
      {"extra bytes in %2x", mthd({0, 0, 0, 10}, {0, 1, 0, 1, 0, 96, 0x12, 0x34, 0x0A, 0x0B}),
       "standard MIDI file\nheader length=10\nformat  =1\ntrack   =1\ndivision=96\n"
       "mode    =delta time\n1234 a b\n----------\n" +
           cant_read,
       1},
      {"short header keeps older buffer bytes", mthd({0, 0, 0, 4}, {0, 1, 0, 1}),
       "standard MIDI file\nheader length=4\nheader errerformat  =1\ntrack   =1\ndivision=0\n"
       "mode    =delta time\n\n----------\n" +
           cant_read,
       1},
      {"length 0 is a short read", mthd({0, 0, 0, 0}, {}),
       "standard MIDI file\nheader length=0\nheader errer" + cant_read, 1},
      {"body cut short", mthd({0, 0, 0, 6}, {0, 1, 0}),
       "standard MIDI file\nheader length=6\n" + cant_read, 1},
      {"length field cut short", {'M', 'T', 'h', 'd', 0, 0}, "standard MIDI file\n" + cant_read, 1},
      {"shorter than an ID", {'M', 'T', 'h'}, cant_read, 1},
      {"empty file", {}, cant_read, 1},
      {"not a MIDI file", {'M', 'T', 'r', 'k', 0, 0, 0, 6}, not_midi, 1},
  };
  for (const header_case& c : cases) {
    listing result = list_bytes(c.file);
    EXPECT_EQ(result.text, c.expected) << c.name;
    EXPECT_EQ(result.status, c.status) << c.name;
  }
}

TEST(ReadHeader, ModeLineAndTrackCount) {
  // The second argument selects total time, which changes the mode line of the header.
  listing result = list_bytes(midi_file({{0x00, 0xFA, 0x00, 0xFC}}), 1);
  EXPECT_EQ(result.text.substr(0, header_listing(1, 1).size()), header_listing(1, 1));
  EXPECT_NE(result.text.find("mode    =total time\n"), std::string::npos);
  // scan is shared state that the run leaves behind, so this must be read before another listing.
  EXPECT_EQ(scan.track_count, 1);
}

bytes riff(const bytes& size, const bytes& form, const bytes& sub_id, const bytes& sub_size) {
  return concat({{'R', 'I', 'F', 'F'}, size, form, sub_id, sub_size});
}

// The wrapper's sizes are little-endian, unlike those of MIDI chunks: 0x22, 0x01 is 0x0122, or
// 290. They are printed but do not bound the reading: 278 is far more than the MIDI data that
// follows, and the status is still 0.
TEST(ReadHeader, RiffWrapper) {
  bytes file = concat(
      {riff({0x22, 0x01, 0, 0}, {'R', 'M', 'I', 'D'}, {'d', 'a', 't', 'a'}, {0x16, 0x01, 0, 0}),
       midi_file({{0x00, 0xFA, 0x00, 0xFC}})});
  listing result = list_bytes(file);
  EXPECT_EQ(result.text,
            "RIFF format\nchunk size=290: 22  1  0  0\nform  type=RMID\nchunk ID=data\n"
            "chunk size=278: 16  1  0  0\n" +
                header_listing(1) +
                "track 0 data length=4\n        0 start\n        0 stop\n---------- track 0 end\n");
  EXPECT_EQ(result.status, 0);
}

TEST(ReadHeader, RiffWrapperFailures) {
  // The size 0x80000004 is printed as a signed 32-bit number, hence -2147483644. After the LIST
  // size comes INFO, where a MIDI header would have to start.
  bytes other_chunk_first =
      concat({riff({4, 0, 0, 0x80}, {'R', 'M', 'I', 'D'}, {'L', 'I', 'S', 'T'}, {4, 0, 0, 0}),
              {'I', 'N', 'F', 'O'}});
  EXPECT_EQ(list_bytes(other_chunk_first).text,
            "RIFF format\nchunk size=-2147483644:  4  0  0 80\nform  type=RMID\nchunk ID=LIST\n"
            "chunk size=4:  4  0  0  0\n" +
                not_midi);
  EXPECT_EQ(list_bytes({'R', 'I', 'F', 'F', 1, 2, 3}).text, "RIFF format\n" + cant_read);
  // The sub-chunk ID is complete but its size is missing, and no "chunk ID" line appears: the ID
  // is printed only once the size has been read as well.
  EXPECT_EQ(list_bytes(riff({1, 0, 0, 0}, {'R', 'M', 'I', 'D'}, {'d', 'a', 't', 'a'}, {})).text,
            "RIFF format\nchunk size=1:  1  0  0  0\nform  type=RMID\n" + cant_read);
}

TEST(ReadHeader, ShortHeaderInWrapperSeesTheSubChunkSize) {
  // A 4-byte header body leaves data_buf positions 4 and 5 as the sub-chunk size field left them.
  bytes file =
      concat({riff({0, 0, 0, 0}, {'R', 'M', 'I', 'D'}, {'d', 'a', 't', 'a'}, {0x12, 0x34, 0, 0}),
              mthd({0, 0, 0, 4}, {0, 0, 0, 0})});
  std::string text = list_bytes(file).text;
  // The leftover bytes 0x12, 0x34 are now read in big-endian order, giving 0x1234, or 4660.
  // Clearing the buffer between reads would change this to 0.
  EXPECT_NE(text.find("header errerformat  =0\ntrack   =0\ndivision=4660\n"), std::string::npos)
      << text;
}

}  // namespace
}  // namespace seqlist::testing
