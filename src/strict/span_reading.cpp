#include "strict/span_reading.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>

#include "strict/chunk_search.h"
#include "strict/threads_start.h"

namespace seqlist::strict {
namespace {

constexpr std::int64_t chunk_header_size = 8;
constexpr std::int64_t most_tracks = 0xFFFF;

// The spans the declared lengths chain from `at`, as the structure's reading first tries them.
std::vector<track_span> declared_spans(const std::uint8_t* file, std::int64_t at,
                                       std::int64_t midi_end) {
  std::vector<track_span> spans;
  std::int64_t number = 0;
  while (number < most_tracks && midi_end - at >= chunk_header_size &&
         is_track_id(file, at, midi_end)) {
    std::int64_t begin = at + chunk_header_size;
    std::int64_t end = begin + big_endian32(file + at + 4);
    if (end > midi_end) break;
    spans.push_back({number++, begin, end, false, false});
    at = end;
  }
  return spans;
}

std::int64_t bytes_of(const std::vector<track_span>& spans) {
  std::int64_t bytes = 0;
  for (const track_span& span : spans) bytes += span.end - span.begin;
  return bytes;
}

// Reads the span of `r`, keeping what it throws.
void read_one(const std::uint8_t* file, std::int64_t midi_end, span_read& r) {
  try {
    r.next_chunk = find_midi_chunk(file, r.asked.begin, midi_end);
    track_span span = r.asked;
    r.ended = read_span(file, span, r.findings);
    r.stopped = span.end;
  } catch (...) {
    r.failure = std::current_exception();
  }
}

// Reads each of `reads` once, on up to as many threads as the machine runs at once: fewer
// where no more start. What a reading throws reaches the caller once all are done.
void read_side_by_side(const std::uint8_t* file, std::int64_t midi_end,
                       std::vector<span_read>& reads) {
  std::atomic<std::size_t> next{0};
  auto read_some = [&] {
    for (std::size_t i = next++; i < reads.size(); i = next++) read_one(file, midi_end, reads[i]);
  };
  std::size_t threads = std::min<std::size_t>(reads.size(), std::thread::hardware_concurrency());
  std::vector<std::thread> running;
  running.reserve(threads);
  for (std::size_t t = 1; t < threads; ++t) {
    try {
      running.emplace_back(read_some);
    } catch (const std::system_error&) {
      break;
    }
  }
  read_some();
  for (std::thread& thread : running) thread.join();
  for (const span_read& r : reads) {
    if (r.failure) std::rethrow_exception(r.failure);
  }
}

}  // namespace

bool read_span(const std::uint8_t* file, track_span& span, finding_sink& findings) {
  track_reader reader(file, span, &findings);
  event e;
  for (;;) {
    const std::uint8_t* run;
    std::int64_t note_ons = 0;
    if (reader.plain_run(run, note_ons) > 0) continue;
    if (!reader.next(e)) break;
  }
  span.end = reader.position();
  return reader.read_end_of_track();
}

spans_read_ahead::spans_read_ahead(const std::uint8_t* file, std::int64_t at, std::int64_t midi_end,
                                   std::int64_t least_bytes) {
  if (!threads_start) return;
  std::vector<track_span> spans = declared_spans(file, at, midi_end);
  if (spans.size() < 2 || bytes_of(spans) < least_bytes) return;
  reads_.resize(spans.size());
  for (std::size_t i = 0; i < spans.size(); ++i) reads_[i].asked = spans[i];
  read_side_by_side(file, midi_end, reads_);
}

span_read* spans_read_ahead::find(std::int64_t number, std::int64_t begin, std::int64_t end) {
  // The spans stand in the order of the file.
  auto found =
      std::lower_bound(reads_.begin(), reads_.end(), begin,
                       [](const span_read& r, std::int64_t at) { return r.asked.begin < at; });
  bool same = found != reads_.end() && found->asked.begin == begin &&
              found->asked.number == number && found->asked.end == end;
  return same ? &*found : nullptr;
}

}  // namespace seqlist::strict
