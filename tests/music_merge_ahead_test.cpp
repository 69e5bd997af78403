#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "music/merge_ahead.h"
#include "music/track_merge.h"
#include "strict/file_reading.h"
#include "support/midi_bytes.h"
#include "support/skip_on_wasm.h"

namespace seqlist::music {
namespace {

using testing::bytes;
using testing::concat;

// Every call a merge makes, with the event's data bytes as they are when it is made.
struct recorded_visits {
  std::vector<std::string> calls;
  void event(std::int64_t track, const strict::event& e) {
    calls.push_back(std::to_string(track) + " @" + std::to_string(e.tick) + " " +
                    std::to_string(e.status) + " " +
                    std::string(reinterpret_cast<const char*>(e.data), e.size));
  }
  void track_end(std::int64_t track, std::uint64_t tick) {
    calls.push_back(std::to_string(track) + " end @" + std::to_string(tick));
  }
};

class no_findings final : public strict::finding_sink {
 public:
  void add(strict::finding) override {}
};

// Twelve markers of their own texts, more than the reader holds copies of at once.
bytes markers() {
  bytes events;
  for (std::uint8_t i = 0; i < 12; ++i) {
    events.insert(events.end(), {0x01, 0xFF, 0x06, 0x02, 'm', static_cast<std::uint8_t>('a' + i)});
  }
  return events;
}

// Three tracks of notes, running status, metas and exclusive messages at shared ticks, one of
// them with an exclusive message divided into packets, whose data the reader joins in a buffer
// of its own, and one with a run of markers.
bytes three_tracks() {
  bytes end{0x00, 0xFF, 0x2F, 0x00};
  return testing::midi_file(
      {concat({{0x00, 0xFF, 0x03, 0x03, 'o', 'n', 'e', 0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20},
               {0x10, 0x90, 0x3C, 0x40, 0x10, 0x3E, 0x40, 0x20, 0x80, 0x3C, 0x00},
               end}),
       concat({{0x10, 0xF0, 0x03, 0x41, 0x10, 0x42, 0x05, 0xF7, 0x02, 0x12, 0xF7},
               {0x00, 0x91, 0x40, 0x50, 0x30, 0x40, 0x00},
               end}),
       concat({{0x00, 0xC9, 0x05, 0x20, 0x99, 0x24, 0x7F}, markers(), end})});
}

std::vector<std::string> merged(const strict::file_reading& file, bool ahead,
                                std::size_t block_size, std::size_t track_threads_up_to = 0) {
  std::vector<strict::track_reader> cursors;
  for (std::size_t i = 0; i < file.tracks().size(); ++i) cursors.push_back(file.events(i));
  recorded_visits visits;
  if (ahead) {
    const std::uint8_t* data = file.bytes();
    std::int64_t end = file.tracks().back().span.end;
    recorded_visits second;
    merge_tracks_ahead(cursors, 0, visits, second, {data, data + end}, block_size,
                       track_threads_up_to);
    EXPECT_EQ(second.calls, visits.calls) << "the second visitor, on its own thread";
  } else {
    merge_tracks(cursors, 0, visits);
  }
  return visits.calls;
}

// The events read ahead reach both visitors as the merge gives them, their data copied where
// the reader's own buffer holds it, whether a block holds one step, a few, or all of them, and
// whether the tracks are read on the merge's thread or each on a thread of its own.
TEST(MergeAhead, GivesTheCallsOfTheMergeInTheirOrder) {
  SEQLIST_SKIP_ON_WASM("no thread starts in this build");
  bytes file = three_tracks();
  no_findings none;
  strict::file_reading reading(file.data(), static_cast<std::int64_t>(file.size()), none);
  std::vector<std::string> expected = merged(reading, false, 0);
  ASSERT_EQ(expected.size(), 28u);
  for (std::size_t track_threads : {0, 3}) {
    for (std::size_t block_size : {1, 2, 5, 4096}) {
      EXPECT_EQ(merged(reading, true, block_size, track_threads), expected)
          << block_size << " a block, tracks on threads up to " << track_threads;
    }
  }
}

// A visitor that fails, on the calling thread or on its own: the failure reaches the caller, and
// the other threads are joined, not left waiting for room in a block or for the next one.
TEST(MergeAhead, AVisitorsFailureReachesTheCaller) {
  SEQLIST_SKIP_ON_WASM("no thread starts in this build");
  struct failing_visit {
    int seen = 0;
    void event(std::int64_t, const strict::event&) {
      if (++seen == 3) throw std::runtime_error("full");
    }
    void track_end(std::int64_t, std::uint64_t) {}
  };
  bytes file = three_tracks();
  no_findings none;
  strict::file_reading reading(file.data(), static_cast<std::int64_t>(file.size()), none);
  const std::uint8_t* data = reading.bytes();
  for (bool fails_first : {true, false}) {
    std::vector<strict::track_reader> cursors;
    for (std::size_t i = 0; i < reading.tracks().size(); ++i) cursors.push_back(reading.events(i));
    failing_visit visit;
    recorded_visits other;
    if (fails_first) {
      EXPECT_THROW(merge_tracks_ahead(cursors, 0, visit, other, {data, data + file.size()}, 1),
                   std::runtime_error);
    } else {
      EXPECT_THROW(merge_tracks_ahead(cursors, 0, other, visit, {data, data + file.size()}, 1),
                   std::runtime_error);
    }
    EXPECT_EQ(visit.seen, 3) << (fails_first ? "first" : "second") << " visitor failing";
  }
}

// A track whose reading fails after some events: with each track on a thread of its own, the
// visitor sees the calls the merge makes before the failure, which then reaches the caller.
TEST(MergeAhead, ATracksFailureComesWhereTheMergeMeetsIt) {
  SEQLIST_SKIP_ON_WASM("no thread starts in this build");
  struct failing_cursor {
    strict::track_reader reader;
    int left;
    bool next(strict::event& e) {
      if (left-- == 0) throw std::runtime_error("unreadable");
      return reader.next(e);
    }
  };
  bytes file = three_tracks();
  no_findings none;
  strict::file_reading reading(file.data(), static_cast<std::int64_t>(file.size()), none);
  auto cursors = [&] {
    std::vector<failing_cursor> made;
    for (std::size_t i = 0; i < reading.tracks().size(); ++i) {
      made.push_back({reading.events(i), i == 1 ? 2 : -1});
    }
    return made;
  };
  std::vector<failing_cursor> alone = cursors();
  recorded_visits before_failure;
  EXPECT_THROW(merge_tracks(alone, 0, before_failure), std::runtime_error);
  ASSERT_FALSE(before_failure.calls.empty());
  for (std::size_t track_threads : {0, 3}) {
    std::vector<failing_cursor> ahead = cursors();
    recorded_visits visits, second;
    const std::uint8_t* data = reading.bytes();
    EXPECT_THROW(
        merge_tracks_ahead(ahead, 0, visits, second, {data, data + file.size()}, 2, track_threads),
        std::runtime_error);
    EXPECT_EQ(visits.calls, before_failure.calls) << "tracks on threads up to " << track_threads;
    EXPECT_EQ(second.calls, before_failure.calls) << "tracks on threads up to " << track_threads;
  }
}

}  // namespace
}  // namespace seqlist::music
