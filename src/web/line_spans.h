// Where each listing line's bytes lie in the file the listing rebuilds to, from the marks a
// rebuild makes where each line starts writing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "rebuild/line_probe.h"

namespace seqlist::web {

class line_start_recorder final : public rebuild::line_marker {
 public:
  // Makes room for the marks of `lines` lines at once, as the marks of a large listing would
  // otherwise be copied again and again while they grow.
  explicit line_start_recorder(long lines = 0) { marks_.reserve(static_cast<std::size_t>(lines)); }

  void mark(std::int64_t position, long line) override { marks_.push_back({position, line}); }

  // For each of lines 1 to `line_count`, the start and end of the bytes it writes in the file of
  // `file_size` bytes that the rebuild wrote. A line writes from its mark up to the next one;
  // the bytes before the first mark belong to line 1, as the probe of --standard has them. A
  // line that writes no bytes gets an empty span where the line before it ended.
  std::vector<double> spans(long line_count, std::int64_t file_size) const;

  // The line that wrote the byte at `position`: the last marked at or before it (line 1 before
  // the first mark). Positions that ascend are found fast: `hint` is where the last one was
  // found (0 at first), from which the search goes on.
  long line_after(std::int64_t position, std::size_t& hint) const;

 private:
  struct line_start {
    std::int64_t position;
    long line;
  };
  std::vector<line_start> marks_;
};

}  // namespace seqlist::web
