// The tracks of a file read side by side in the order of time: one cursor per track, the event
// of the earliest tick next, the lower track first at one tick. Nothing is collected: memory
// grows with the tracks, not the events.
#pragma once

#include <cstddef>
#include <cstdint>
#include <queue>
#include <type_traits>
#include <vector>

#include "strict/event.h"

namespace seqlist::music {

// What a cursor gives: the strict reader's events, or its own `item`.
template <class cursor, class = void>
struct cursor_item {
  using type = strict::event;
};
template <class cursor>
struct cursor_item<cursor, std::void_t<typename cursor::item>> {
  using type = typename cursor::item;
};

// `cursors[i]` gives track `first_track + i` through `bool next(item&)`, where an item is an event
// with its `tick`. The visitor takes `event(track, e)` for each event and `track_end(track, tick)`
// after a track's last event, at its tick.
template <class cursor, class visitor>
void merge_tracks(std::vector<cursor>& cursors, std::size_t first_track, visitor& visit) {
  struct pending {
    std::uint64_t tick;
    std::size_t track;
    bool operator>(const pending& other) const {
      return tick != other.tick ? tick > other.tick : track > other.track;
    }
    bool operator<(const pending& other) const { return other > *this; }
  };
  std::vector<typename cursor_item<cursor>::type> heads(cursors.size());
  std::vector<std::uint64_t> last_ticks(cursors.size(), 0);
  std::priority_queue<pending, std::vector<pending>, std::greater<pending>> order;
  for (std::size_t i = 0; i < cursors.size(); ++i) {
    if (cursors[i].next(heads[i])) {
      order.push({heads[i].tick, i});
    } else {
      visit.track_end(static_cast<std::int64_t>(first_track + i), 0);
    }
  }
  while (!order.empty()) {
    std::size_t i = order.top().track;
    order.pop();
    auto track = static_cast<std::int64_t>(first_track + i);
    // The track goes on without the queue while its events come before every other track's.
    bool more = true;
    do {
      visit.event(track, heads[i]);
      last_ticks[i] = heads[i].tick;
      more = cursors[i].next(heads[i]);
    } while (more && (order.empty() || pending{heads[i].tick, i} < order.top()));
    if (more) {
      order.push({heads[i].tick, i});
    } else {
      visit.track_end(track, last_ticks[i]);
    }
  }
}

}  // namespace seqlist::music
