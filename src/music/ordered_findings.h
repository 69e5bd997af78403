// The findings of two parts of the music's reading that take the same calls, each maybe on a
// thread of its own, passed on in the order one thread taking both parts would give them: call
// by call, the first part's before the second's.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <mutex>
#include <utility>

#include "music/music_finding.h"

namespace seqlist::music {

class ordered_findings;

// The sink of one part: its findings stand at the call it is taking. Each part counts its
// calls on its own thread, so each sink fills a cache line of its own: two counts in one line
// would pass it from one thread to the other on every call.
class alignas(64) part_sink final : public music_sink {
 public:
  part_sink(ordered_findings& order, int part) : order_(order), part_(part) {}
  void add(music_finding f) override;
  // The part has taken one more call; now and then the other part is told how far it is.
  void next_call() {
    if (++calls_ % calls_told_at_once == 0) tell_calls();
  }

 private:
  static constexpr std::uint64_t calls_told_at_once = 1024;
  void tell_calls();

  ordered_findings& order_;
  int part_;
  std::uint64_t calls_ = 0;
};

// `out` takes the findings under a lock that either part may hold: it must not wait on them.
class ordered_findings {
 public:
  explicit ordered_findings(music_sink& out) : out_(out) {}
  ordered_findings(const ordered_findings&) = delete;
  ordered_findings& operator=(const ordered_findings&) = delete;

  // The sink of part 0 or part 1.
  part_sink& part(int p) { return parts_[static_cast<std::size_t>(p)]; }
  // Every call is taken: the findings held are passed on.
  void flush();

 private:
  friend class part_sink;
  struct held {
    std::uint64_t call;
    music_finding found;
  };
  void add(int part, std::uint64_t call, music_finding f);
  void taken(int part, std::uint64_t calls);
  // Passes on every finding held that no finding to come can stand before.
  void pass_on();
  bool passes(int part) const;

  music_sink& out_;
  std::array<part_sink, 2> parts_{part_sink(*this, 0), part_sink(*this, 1)};
  std::mutex lock_;
  std::array<std::deque<held>, 2> held_;
  std::array<std::uint64_t, 2> taken_{0, 0};  // the calls each part is known to have taken
};

}  // namespace seqlist::music
