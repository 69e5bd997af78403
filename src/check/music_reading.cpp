#include "check/music_reading.h"

#include <algorithm>

#include "music/music_analysis.h"

namespace seqlist::check {
namespace {

bool inside_a_track(const located_finding& f) {
  return f.found.track >= 0;
}

bool music_wanted(const check_options& options, const file_report& report) {
  return options.file_music || options.music.music || options.music.module != nullptr ||
         std::any_of(report.findings.begin(), report.findings.end(), inside_a_track);
}

music_place place_of(const located_finding& f, const music::music_analysis& music,
                     std::size_t track_count) {
  music_place place;
  if (!inside_a_track(f) || f.found.track >= static_cast<std::int64_t>(track_count)) return place;
  place.track_name = music.track_name(f.found.track);
  if (f.found.tick < 0) return place;
  auto tick = static_cast<std::uint64_t>(f.found.tick);
  const music::time_map& map = music.map_of(f.found.track);
  place.tick = tick;
  if (!map.timed()) return place;
  place.seconds = map.seconds(tick);
  if (auto bar = map.place(tick)) place.bar = *bar;
  return place;
}

// Events read on a thread of their own pay for its start where the tracks hold this many bytes.
constexpr std::int64_t read_ahead_bytes = std::int64_t{1} << 20;

// A track of this many bytes or more is read on the calling thread: the steps between
// threads hold sizes of 32 bits.
constexpr std::int64_t most_track_ahead = std::int64_t{1} << 32;

// The file's bytes that its tracks are read from, where they are worth reading ahead: the
// tracks read side by side, or with format 2, where each is read alone, its largest track.
std::optional<music::lasting_bytes> read_ahead(const strict::file_reading& file) {
  bool alone = file.header().format == 2;
  std::int64_t bytes = 0;
  std::int64_t end = 0;
  for (const strict::track_chunk& track : file.tracks()) {
    std::int64_t held = track.span.end - track.span.begin;
    if (held >= most_track_ahead) return std::nullopt;
    bytes = alone ? std::max(bytes, held) : bytes + held;
    end = std::max(end, track.span.end);
  }
  if (bytes < read_ahead_bytes) return std::nullopt;
  return music::lasting_bytes{file.bytes(), file.bytes() + end};
}

}  // namespace

file_music::file_music(const strict::file_reading& file, const check_options& options,
                       finding_tally& tally, const file_report& report)
    : file_(file), options_(options), findings_(tally), wanted_(music_wanted(options, report)) {}

file_music::~file_music() = default;

void file_music::read(file_report& report) {
  if (!wanted_) return;
  music_ = std::make_unique<music::music_analysis>(file_.header().format, file_.header().division,
                                                   track_count(), options_.music, findings_);
  music::read_music(file_, track_count(), *music_, read_ahead(file_));
  report.music = music_->facts();
}

void file_music::place(file_report& report) const {
  if (music_ == nullptr) return;
  for (located_finding& f : report.findings) f.place = place_of(f, *music_, track_count());
}

std::size_t file_music::track_count() const {
  return file_.tracks().size();
}

}  // namespace seqlist::check
