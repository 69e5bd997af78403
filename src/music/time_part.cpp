/*
 * Passes each event through the time map first, then to the module detection and the target's
 * checks, and tells the sink when the call is over. The reset, spacing and cable checks are made
 * anew for each song by open_song and dropped by finish_song, while the other-module and
 * silent-channel checks last as long as the object.
 */
#include "music/time_part.h"

#include <algorithm>

namespace seqlist::music {
namespace {

constexpr std::uint8_t track_name_type = 0x03;

}  // namespace

// At least one map is made even for no tracks, so maps_.front() exists. The checks' contexts refer
// into maps_, which therefore must not be resized later.
time_part::time_part(std::uint16_t division, bool songs_per_track, std::size_t track_count,
                     const analysis_options& options, part_sink& sink)
    : start_(songs_per_track),
      module_target_(options.module),
      sink_(sink),
      maps_(songs_per_track ? std::max<std::size_t>(track_count, 1) : 1, time_map(division)),
      names_(track_count),
      end_ticks_(track_count, 0) {
  if (module_target_ != nullptr) {
    target_context context{*module_target_, sink, maps_.front()};
    other_ = std::make_unique<other_module>(context);
    silent_ = std::make_unique<silent_channel>(context);
  }
}

void time_part::open_song(std::int64_t track) {
  song_open_ = true;
  if (module_target_ != nullptr) {
    timing_ = std::make_unique<timing>(target_context{*module_target_, sink_, map_of(track)});
  }
}

void time_part::event(std::int64_t track, const strict::event& e) {
  start_song(track);
  auto& map = maps_[start_.per_track() ? static_cast<std::size_t>(track) : 0];
  map.add(e);
  auto at = static_cast<std::size_t>(track);
  // The first name wins, even an empty one, because the test is whether the optional holds a
  // value.
  if (e.is_meta() && e.type == track_name_type && !names_[at]) {
    names_[at] = std::string(reinterpret_cast<const char*>(e.data), e.size);
  }
  module_.add(e);
  // Metas are not sent.
  if (timing_ != nullptr && !e.is_meta()) time(track, e, map.seconds(e.tick));
  if (other_ != nullptr) other_->add(track, e);
  if (silent_ != nullptr) silent_->add(track, e);
  sink_.next_call();
}

void time_part::time(std::int64_t track, const strict::event& e, double seconds) {
  timing_->reset.add(track, e, seconds);
  if (e.status == 0xF0) timing_->spacing.add(track, e, seconds);
  timing_->wire.add(track, e, seconds);
}

void time_part::track_end(std::int64_t track, std::uint64_t tick) {
  // merge_tracks reports a track without events only through this call, so the start of a song is
  // tested here too.
  start_song(track);
  end_ticks_[static_cast<std::size_t>(track)] = tick;
  sink_.next_call();
}

void time_part::finish_song() {
  // Must come before the reset: a stretch of late events still open is reported only by finish().
  if (timing_ != nullptr) timing_->wire.finish();
  timing_.reset();
  song_open_ = false;
}

const time_map& time_part::map_of(std::int64_t track) const {
  return maps_[start_.per_track() && track >= 0 ? static_cast<std::size_t>(track) : 0];
}

const std::optional<std::string>& time_part::track_name(std::int64_t track) const {
  return names_[static_cast<std::size_t>(track)];
}

}  // namespace seqlist::music
