// Where each listing line's bytes lie in the file the listing rebuilds to, from the marks a
// rebuild makes where each line starts writing.
#pragma once

#include <cstdint>
#include <vector>

#include "rebuild/line_probe.h"

namespace seqlist::web {

class line_start_recorder final : public rebuild::line_marker {
 public:
  void mark(std::int64_t position, long line) override { marks_.push_back({position, line}); }

  // For each of lines 1 to `line_count`, the start and end of the bytes it writes in the file of
  // `file_size` bytes that the rebuild wrote. A line writes from its mark up to the next one;
  // the bytes before the first mark belong to line 1, as the probe of --standard has them. A
  // line that writes no bytes gets an empty span where the line before it ended.
  std::vector<double> spans(long line_count, std::int64_t file_size) const;

  // The line that wrote the byte at `position`: the last marked at or before it (line 1 before
  // the first mark).
  long line_at(std::int64_t position) const;

 private:
  struct line_start {
    std::int64_t position;
    long line;
  };
  std::vector<line_start> marks_;
};

}  // namespace seqlist::web
