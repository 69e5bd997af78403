// The counted byte reader takes a track's bytes from a window over the buffered input: a track
// that ends anywhere near the end of a buffered block, or that is cut short by its declared
// length there, lists exactly as when the input arrives one byte at a time.
#include <gtest/gtest.h>

#include "support/midi_bytes.h"

namespace seqlist::testing {
namespace {

// Events of exactly `length` bytes (at least 3): active sensing events, after a program change
// where the length is odd.
bytes events_of_length(std::size_t length) {
  bytes events = length % 2 ? bytes{0x00, 0xC0, 0x05} : bytes{};
  while (events.size() < length) events.insert(events.end(), {0x00, 0xFE});
  return events;
}

TEST(TrackReader, TrackEndsNearBlockBoundariesCountAsOneByteAtATime) {
  // The first track's data start 22 bytes into the file, after the header and chunk header;
  // these lengths put its end just before, at and just after the end of the first 64 KiB block.
  constexpr std::size_t block = 1 << 16;
  constexpr std::size_t first_data = 22;
  for (std::size_t length = block - first_data - 3; length <= block - first_data + 3; ++length) {
    const bytes second = events_of_length(9);
    // Whole tracks, then the same bytes with each track claiming one byte less than it holds.
    const bytes files[] = {
        midi_file({events_of_length(length), second}),
        concat({header_chunk(2),
                track_claiming(static_cast<std::uint32_t>(length - 1), events_of_length(length)),
                track_chunk(second)}),
    };
    ASSERT_EQ(events_of_length(length).size(), length);
    for (const bytes& file : files) {
      listing whole_blocks = list_bytes_in_steps(file, file.size());
      listing one_by_one = list_bytes_in_steps(file, 1);
      EXPECT_EQ(whole_blocks.status, one_by_one.status) << length;
      EXPECT_TRUE(whole_blocks.text == one_by_one.text) << "track length " << length;
    }
  }
}

}  // namespace
}  // namespace seqlist::testing
