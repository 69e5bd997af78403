/*
 * Settles offsets at or after the last mark, which no later mark came to pass, when the lines are
 * asked for.
 */
#include "rebuild/line_probe.h"

#include <utility>

namespace seqlist::rebuild {

line_probe::line_probe(std::vector<std::int64_t> offsets)
    : offsets_(std::move(offsets)), lines_(offsets_.size(), 0) {}

const std::vector<long>& line_probe::lines() {
  for (; next_ < offsets_.size(); ++next_) lines_[next_] = last_line_;
  return lines_;
}

}  // namespace seqlist::rebuild
