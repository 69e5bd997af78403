// The strict reader keeps an escape packet (an F7 packet that continues no exclusive message)
// as an event of its own when a player asks for it, with its place, tick and bytes; a packet
// that continues a message is merged into it either way, and the standard reading drops the
// escape, its delta time going to the event after it.
#include <gtest/gtest.h>

#include <vector>

#include "strict/file_reading.h"
#include "support/midi_bytes.h"
#include "support/repair_bytes.h"

namespace seqlist::testing {
namespace {

struct read_event {
  std::uint8_t status;
  std::uint64_t tick;
  std::uint32_t delta;
  std::int64_t offset;
  bytes data;
  bool operator==(const read_event& other) const {
    return status == other.status && tick == other.tick && delta == other.delta &&
           offset == other.offset && data == other.data;
  }
};

std::vector<read_event> events_of(const strict::file_reading& reading, bool escapes_kept) {
  strict::track_reader events = escapes_kept ? reading.events_with_escapes(0) : reading.events(0);
  std::vector<read_event> out;
  strict::event e;
  while (events.next(e)) {
    out.push_back({e.status, e.tick, e.delta, e.offset, bytes(e.data, e.data + e.size)});
  }
  return out;
}

TEST(StrictEscapePackets, KeptAsEventsOnlyWhenAskedFor) {
  // Track data from offset 22: an escape (song select) at tick 2, a message divided into an F0
  // packet and an F7 packet at ticks 3 and 5, a note-on at tick 6.
  const bytes file = midi_file({{0x02, 0xF7, 0x02, 0xF3, 0x01,                       // 22
                                 0x01, 0xF0, 0x02, 0x7E, 0x7F,                       // 27
                                 0x02, 0xF7, 0x03, 0x09, 0x01, 0xF7,                 // 32
                                 0x01, 0x90, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00}});  // 38
  collected_findings findings;
  strict::file_reading reading(file.data(), static_cast<std::int64_t>(file.size()), findings);
  const read_event escape{0xF7, 2, 2, 22, {0xF3, 0x01}};
  const read_event message{0xF0, 3, 1, 27, {0x7E, 0x7F, 0x09, 0x01, 0xF7}};
  const read_event end{0xFF, 6, 0, 42, {}};
  EXPECT_EQ(events_of(reading, true),
            (std::vector<read_event>{escape, message, {0x90, 6, 3, 38, {0x3C, 0x40}}, end}));
  // Dropped, the escape's delta time goes to the F0 packet.
  const read_event carried{0xF0, 3, 3, 27, message.data};
  EXPECT_EQ(events_of(reading, false),
            (std::vector<read_event>{carried, {0x90, 6, 3, 38, {0x3C, 0x40}}, end}));
}

}  // namespace
}  // namespace seqlist::testing
