#include "check/listing_lines.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "rebuild/newline_count.h"
#include "scan/listing.h"

namespace seqlist::check {
namespace {

// Counts the newlines of the text going through to `text`, and moves the lines noted for the
// byte the listing last asked for one down when the text written next is a track-end line: that
// read ended a track, and the byte is shown on the line after the end line.
class line_counter final : public byte_writer {
 public:
  line_counter(byte_writer& text, long newlines) : text_(text), newlines_(newlines) {}
  bool write(const char* data, std::size_t n) override {
    if (!watched_.empty()) watch_for_end_line(data, n);
    newlines_ += rebuild::count_newlines(data, data + n);
    return text_.write(data, n);
  }
  long newlines() const { return newlines_; }
  // Whether the text has gone past `line`, with the lines noted last settled.
  bool settled_past(long line) const { return watched_.empty() && newlines_ >= line; }
  // The lines noted for the byte asked for now, replacing those of the one before, after which
  // no text came.
  void watch(std::vector<long*> noted) {
    watched_ = std::move(noted);
    matched_ = 0;
  }

 private:
  void watch_for_end_line(const char* data, std::size_t n) {
    static constexpr std::string_view end_line = "---------- track ";
    std::size_t compared = std::min(n, end_line.size() - matched_);
    if (end_line.compare(matched_, compared, std::string_view(data, compared)) != 0) {
      watched_.clear();
      return;
    }
    matched_ += compared;
    if (matched_ < end_line.size()) return;
    for (long* line : watched_) ++*line;
    watched_.clear();
  }

  byte_writer& text_;
  long newlines_;
  std::vector<long*> watched_;
  std::size_t matched_ = 0;
};

// Keeps nothing.
class no_text final : public byte_writer {
 public:
  bool write(const char*, std::size_t) override { return true; }
};

// The most lines a place lies after the line of its byte.
constexpr long most_lines_after = 2;

// Passes the file's bytes on in reads that end at the next wanted offset, and when asked for the
// byte at one, flushes the listing written so far and notes the line being written. With
// `end_when_placed`, the file ends for the listing once every line is known.
class stopping_source final : public byte_source {
 public:
  stopping_source(byte_source& file, const std::vector<std::int64_t>& offsets,
                  const std::vector<std::size_t>& order, output_sink& sink, line_counter& counter,
                  std::vector<long>& lines, bool end_when_placed)
      : file_(file),
        offsets_(offsets),
        order_(order),
        sink_(sink),
        counter_(counter),
        lines_(lines),
        end_when_placed_(end_when_placed) {}

  long read(std::uint8_t* dst, std::size_t n) override {
    note_lines_here();
    if (end_when_placed_ && all_placed()) return 0;
    if (next_ < order_.size()) {
      n = std::min(n, static_cast<std::size_t>(offsets_[order_[next_]] - position_));
    }
    long got = file_.read(dst, n);
    if (got > 0) position_ += got;
    return got;
  }

  // Gives each offset not reached the last line.
  void note_rest() {
    for (; next_ < order_.size(); ++next_) lines_[order_[next_]] = counter_.newlines();
  }

 private:
  // Whether every place has its line, and the listing has gone far enough past the last that
  // nothing it writes later changes one.
  bool all_placed() {
    if (order_.empty() || next_ < order_.size()) return false;
    sink_.flush();
    return counter_.settled_past(lines_[order_.back()] + most_lines_after);
  }

  void note_lines_here() {
    if (next_ == order_.size() || offsets_[order_[next_]] > position_) return;
    sink_.flush();
    std::vector<long*> noted;
    for (; next_ < order_.size() && offsets_[order_[next_]] <= position_; ++next_) {
      long& line = lines_[order_[next_]];
      line = counter_.newlines() + 1;
      noted.push_back(&line);
    }
    counter_.watch(std::move(noted));
  }

  byte_source& file_;
  const std::vector<std::int64_t>& offsets_;
  const std::vector<std::size_t>& order_;
  output_sink& sink_;
  line_counter& counter_;
  std::vector<long>& lines_;
  bool end_when_placed_;
  std::size_t next_ = 0;
  std::int64_t position_ = 0;
};

// The indexes of `offsets` in the order of their values.
std::vector<std::size_t> by_offset(const std::vector<std::int64_t>& offsets) {
  std::vector<std::size_t> order(offsets.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return offsets[a] < offsets[b]; });
  return order;
}

std::vector<std::int64_t> offsets_of(const std::vector<listed_place>& places) {
  std::vector<std::int64_t> offsets;
  offsets.reserve(places.size());
  for (const listed_place& place : places) offsets.push_back(place.offset);
  return offsets;
}

long filename_line_newlines(const std::string& name) {
  return 1 + rebuild::count_newlines(name.data(), name.data() + name.size());
}

// Lists `file` into `text` as `list_with_lines` says, ending where every line is known with
// `end_when_placed`.
std::vector<long> lines_of_places(byte_source& file, const std::string& name,
                                  const std::vector<listed_place>& places, byte_writer& text,
                                  bool end_when_placed) {
  std::vector<std::int64_t> offsets = offsets_of(places);
  std::vector<long> lines(offsets.size(), 0);
  std::vector<std::size_t> order = by_offset(offsets);
  line_counter counter(text, filename_line_newlines(name));
  output_sink sink(counter);
  stopping_source source(file, offsets, order, sink, counter, lines, end_when_placed);
  byte_input in(source);
  list_file(in, sink, 0);
  source.note_rest();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    lines[i] = std::min(lines[i] + places[i].lines_after, counter.newlines());
  }
  return lines;
}

}  // namespace

listed_place listed_place_of(const strict::finding& found) {
  switch (found.kind) {
    case strict::finding_kind::end_of_track:
      // At the start of the end-of-track event, or where a track ends without one: the line
      // after the one that shows the byte before, which is the track-end line for a track
      // without its end.
      return {found.offset - 1, 1};
    case strict::finding_kind::truncated_file:
      // Where the file ends: on the listing's last line.
      return {found.offset - 1, 1};
    case strict::finding_kind::stray_bytes:
      // The listing takes the bytes for a chunk ID and says on the next line that it is none.
      return {found.offset, 1};
    case strict::finding_kind::header_length:
      return {found.offset + 4, 0};
    case strict::finding_kind::track_count:
      return {found.offset - 2, 1};
    case strict::finding_kind::division:
      return {found.offset - 4, 2};
    default:
      return {found.offset, 0};
  }
}

std::vector<long> list_with_lines(byte_source& file, const std::string& name,
                                  const std::vector<listed_place>& places, byte_writer& text) {
  return lines_of_places(file, name, places, text, false);
}

std::vector<long> listing_lines(byte_source& file, const std::string& name,
                                const std::vector<listed_place>& places) {
  // With no text to keep, the listing need go no further than the last place.
  no_text nothing;
  return lines_of_places(file, name, places, nothing, true);
}

}  // namespace seqlist::check
