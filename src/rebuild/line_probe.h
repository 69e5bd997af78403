// Which listing line wrote each of a set of offsets of the rebuilt file: a rebuild marks where
// every line starts writing, and an offset belongs to the line that was being read when the
// writer passed it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace seqlist::rebuild {

// Learns, as a rebuild goes, where each listing line starts writing.
class line_marker {
 public:
  virtual ~line_marker() = default;
  // Listing line `line` (from 1) writes from `position` on, up to the next mark. Positions come
  // in ascending order.
  virtual void mark(std::int64_t position, long line) = 0;
};

class line_probe final : public line_marker {
 public:
  // `offsets` in ascending order.
  explicit line_probe(std::vector<std::int64_t> offsets);

  // The offsets before `position` belong to the line marked before.
  void mark(std::int64_t position, long line) override {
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
