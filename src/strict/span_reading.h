// The reading of a track's events over a span of the file's bytes, for where its chunk ends and
// what departs from the standard in it; and, for a large file, those readings done beforehand
// side by side, one thread a track, over the spans the chunks' declared lengths chain.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "strict/finding.h"
#include "strict/track_reader.h"

namespace seqlist::strict {

// Keeps findings aside while a track is read in more than one way.
class held_findings final : public finding_sink {
 public:
  void add(finding f) override { all.push_back(std::move(f)); }
  std::vector<finding> all;
};

// Reads the track's events over `span`, whose end becomes where reading stopped; true when
// they end with an end of track.
bool read_span(const std::uint8_t* file, track_span& span, finding_sink& findings);

// A span read beforehand: as asked, the first chunk ID from its start on, where reading
// stopped, and what it found.
struct span_read {
  track_span asked;
  std::int64_t next_chunk = 0;
  std::int64_t stopped = 0;
  bool ended = false;
  held_findings findings;
  std::exception_ptr failure;  // what the reading threw
};

class spans_read_ahead {
 public:
  // From the chunk at `at` on, the track chunks whose declared lengths chain them up to
  // `midi_end`, numbered from 0, read side by side where they hold `least_bytes` or more;
  // nothing is read otherwise.
  spans_read_ahead(const std::uint8_t* file, std::int64_t at, std::int64_t midi_end,
                   std::int64_t least_bytes);
  // The reading of the span declared from `begin` to `end`, if it was read beforehand.
  span_read* find(std::int64_t number, std::int64_t begin, std::int64_t end);

 private:
  std::vector<span_read> reads_;
};

}  // namespace seqlist::strict
