// reset-wait: the first event after a reset that the module reads comes sooner than 50 ms after
// it, while the module is still resetting and drops it. Metas are not sent, so they do not count.
#pragma once

#include <optional>

#include "music/target_check.h"

namespace seqlist::music {

class reset_wait {
 public:
  explicit reset_wait(const target_context& context) : context_(context) {}
  // Takes the song's events in time order, each at its time in seconds.
  void add(std::int64_t track, const strict::event& e, double seconds) {
    if (pending_ || e.status == 0xF0) add_sent(track, e, seconds);
  }

 private:
  void add_sent(std::int64_t track, const strict::event& e, double seconds);

  struct reset {
    const char* name;
    std::uint64_t tick;
    double seconds;
  };
  target_context context_;
  std::optional<reset> pending_;
};

}  // namespace seqlist::music
