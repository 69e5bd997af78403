// Which listing line wrote each of a set of offsets of the rebuilt file: a rebuild marks where
// every line starts writing, and an offset belongs to the line that was being read when the
// writer passed it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace seqlist::rebuild {

class line_probe {
 public:
  // `offsets` in ascending order.
  explicit line_probe(std::vector<std::int64_t> offsets);

  // Listing line `line` (from 1) writes from `position` on; the offsets before it belong to the
  // line marked before. Positions come in ascending order.
  void mark(std::int64_t position, long line) {
    while (next_ < offsets_.size() && offsets_[next_] < position) lines_[next_++] = last_line_;
    last_line_ = line;
  }

  // The line of each offset, in their order; those at or after the last mark belong to its line.
  const std::vector<long>& lines();

 private:
  std::vector<std::int64_t> offsets_;
  std::vector<long> lines_;
  std::size_t next_ = 0;
  long last_line_ = 1;
};

}  // namespace seqlist::rebuild
