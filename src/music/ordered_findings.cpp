#include "music/ordered_findings.h"

#include <limits>

namespace seqlist::music {

void part_sink::add(music_finding f) {
  order_.add(part_, calls_, std::move(f));
}

void part_sink::tell_calls() {
  order_.taken(part_, calls_);
}

void ordered_findings::add(int part, std::uint64_t call, music_finding f) {
  std::lock_guard<std::mutex> hold(lock_);
  held_[static_cast<std::size_t>(part)].push_back({call, std::move(f)});
  pass_on();
}

void ordered_findings::taken(int part, std::uint64_t calls) {
  std::lock_guard<std::mutex> hold(lock_);
  taken_[static_cast<std::size_t>(part)] = calls;
  pass_on();
}

void ordered_findings::flush() {
  std::lock_guard<std::mutex> hold(lock_);
  taken_.fill(std::numeric_limits<std::uint64_t>::max());
  pass_on();
}

// The first part's finding at a call goes before the second's at that call: it waits until
// the second part has taken every call before; the second's waits until the first has taken
// its call. A part's findings come in the order of its calls.
bool ordered_findings::passes(int part) const {
  const std::deque<held>& mine = held_[static_cast<std::size_t>(part)];
  const std::deque<held>& other = held_[static_cast<std::size_t>(1 - part)];
  if (mine.empty()) return false;
  std::uint64_t call = mine.front().call;
  if (!other.empty()) return part == 0 ? call <= other.front().call : call < other.front().call;
  std::uint64_t other_taken = taken_[static_cast<std::size_t>(1 - part)];
  return part == 0 ? other_taken >= call : other_taken > call;
}

void ordered_findings::pass_on() {
  for (;;) {
    int part = passes(0) ? 0 : passes(1) ? 1 : -1;
    if (part < 0) return;
    std::deque<held>& from = held_[static_cast<std::size_t>(part)];
    out_.add(std::move(from.front().found));
    from.pop_front();
  }
}

}  // namespace seqlist::music
