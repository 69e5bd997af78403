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
  // Makes room at once for the marks of a listing of `listing_size` bytes, as many as a listing
  // of short lines has, as the marks of a large listing would otherwise be copied again and
  // again while they grow.
  explicit line_start_recorder(std::size_t listing_size) {
    marks_.reserve(listing_size / typical_line_size);
  }

  // A position of the rebuilt file, which the module's memory holds, fits a size_t.
  void mark(std::int64_t position, long line) override {
    marks_.push_back({static_cast<std::size_t>(position), line});
  }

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
  // The size of a short event line, a note's, to which most lines of a large listing come.
  static constexpr std::size_t typical_line_size = 36;
  struct line_start {
    std::size_t position;
    long line;
  };
  std::vector<line_start> marks_;
};

}  // namespace seqlist::web
