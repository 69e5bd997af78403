/*
 * Each adapter wraps its finding in a located_finding and passes it to finding_tally::add, which
 * counts it in the report before deciding whether to keep it. Music findings all travel as
 * not_midi, their own kind held in the kind number.
 */
#include "check/finding_tally.h"

#include <utility>

namespace seqlist::check {

void finding_tally::add(located_finding found) {
  bool error = check_kind_severity(found.kind) == strict::severity::error;
  if (!error && options_.errors_only) return;  // left out, counts included
  ++(error ? report_.errors : report_.warnings);
  ++report_.kinds[static_cast<std::size_t>(found.kind)];
  if (full()) {
    ++report_.not_kept;
    return;
  }
  report_.findings.push_back(std::move(found));
  // The callback is taken out of the member before it runs, so it cannot run twice. With `kept` at
  // 0 this line is never reached.
  if (full() && when_full_) std::exchange(when_full_, nullptr)();
}

void strict_tally::add(strict::finding found) {
  int kind = kind_number(found.kind);
  tally_.add({0, std::move(found), kind, {}});
}

void music_tally::add(music::music_finding found) {
  strict::finding placed{
      strict::finding_kind::not_midi, found.offset, found.track,
      std::move(found.message),       "",           static_cast<std::int64_t>(found.tick)};
  tally_.add({0, std::move(placed), kind_number(found.kind), {}});
}

}  // namespace seqlist::check
