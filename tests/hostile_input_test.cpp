// Broken, truncated and crafted files list exactly as the walk over their bytes says, and end
// with the right status; inputs too large to keep as fixtures are built here.
#include <gtest/gtest.h>

#include "fixtures/hostile_files.h"
#include "support/midi_bytes.h"

namespace seqlist::testing::hostile {
namespace {

TEST(HostileInput, EachBadInputClassGivesItsListing) {
  for (const hostile_file& f : hostile_files()) {
    listing result = list_bytes(f.file);
    EXPECT_EQ(result.text, f.expected) << f.name;
    EXPECT_EQ(result.status, f.status) << f.name;
  }
}

TEST(HostileInput, TenMegabytesOfOnes) {
  const bytes ones(10 << 20, 0xFF);
  listing raw = list_bytes(ones);
  EXPECT_EQ(raw.text, not_midi);
  EXPECT_EQ(raw.status, 1);
  // Inside a track the ones are one delta time of ten million continuation bytes, which the
  // end of the file cuts off: nothing is printed for it.
  for (int total_mode : {0, 1}) {
    listing in_track = list_bytes(one_track(0x7FFFFFFF, ones), total_mode);
    EXPECT_EQ(in_track.text, header_listing(1, total_mode) + chunk_line(0, 2147483647L));
    EXPECT_EQ(in_track.status, 0);
  }
}

TEST(HostileInput, DeltaTimeOfManyContinuationBytesKeepsItsLast32Bits) {
  bytes events = concat({bytes(100000, 0xFF), {0x7F, 0xFA}});
  EXPECT_EQ(event_lines(events), "       -1 start\n");
}

TEST(HostileInput, TotalTimeWrapsIn32Bits) {
  // Nine delta times of 2^28 - 1: the eighth total still fits in 31 bits, the ninth wraps.
  std::vector<bytes> events(9, bytes{0xFF, 0xFF, 0xFF, 0x7F, 0xFA});
  std::string text = event_lines(concat(events), 1);
  const std::string last_two = "2147483640 start\n-1879048201 start\n";
  ASSERT_GE(text.size(), last_two.size());
  EXPECT_EQ(text.substr(text.size() - last_two.size()), last_two);
}

}  // namespace
}  // namespace seqlist::testing::hostile
