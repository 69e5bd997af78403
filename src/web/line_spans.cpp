#include "web/line_spans.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace seqlist::web {
namespace {

// The spans being gathered: each line's bytes from the first it writes to the last.
class span_table {
 public:
  explicit span_table(long line_count) : spans_(2 * static_cast<std::size_t>(line_count), -1) {}

  // Line `line` writes the bytes [start, end).
  void add(long line, std::int64_t start, std::int64_t end) {
    if (end <= start || line < 1 || 2 * static_cast<std::size_t>(line) > spans_.size()) return;
    double& first = spans_[2 * static_cast<std::size_t>(line - 1)];
    double& last = spans_[2 * static_cast<std::size_t>(line - 1) + 1];
    first = first < 0 ? static_cast<double>(start) : std::min(first, static_cast<double>(start));
    last = std::max(last, static_cast<double>(end));
  }

  // Gives each line that wrote nothing an empty span where the line before ended.
  std::vector<double> finish() {
    double at = 0;
    for (std::size_t i = 0; i < spans_.size(); i += 2) {
      if (spans_[i] < 0) spans_[i] = spans_[i + 1] = at;
      at = spans_[i + 1];
    }
    return std::move(spans_);
  }

 private:
  std::vector<double> spans_;
};

}  // namespace

std::vector<double> line_start_recorder::spans(long line_count, std::int64_t file_size) const {
  span_table table(line_count);
  line_start from{0, 1};
  for (const line_start& next : marks_) {
    table.add(from.line, static_cast<std::int64_t>(from.position),
              static_cast<std::int64_t>(next.position));
    from = next;
  }
  table.add(from.line, static_cast<std::int64_t>(from.position), file_size);
  return table.finish();
}

long line_start_recorder::line_after(std::int64_t offset, std::size_t& hint) const {
  auto position = static_cast<std::size_t>(offset);
  if (hint == 0 || hint > marks_.size() || marks_[hint - 1].position > position) {
    // A first search, or one that went back: found anew.
    hint = static_cast<std::size_t>(std::upper_bound(marks_.begin(), marks_.end(), position,
                                                     [](std::size_t at, const line_start& mark) {
                                                       return at < mark.position;
                                                     }) -
                                    marks_.begin());
  } else {
    while (hint < marks_.size() && marks_[hint].position <= position) ++hint;
  }
  return hint == 0 ? 1 : marks_[hint - 1].line;
}

}  // namespace seqlist::web
