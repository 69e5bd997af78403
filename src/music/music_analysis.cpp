#include "music/music_analysis.h"

#include <algorithm>

namespace seqlist::music {
namespace {

constexpr std::uint8_t track_name_type = 0x03;

}  // namespace

music_analysis::music_analysis(std::uint16_t format, std::uint16_t division,
                               std::size_t track_count, const analysis_options& options,
                               music_sink& sink)
    : per_track_(format == 2),
      options_(options),
      sink_(sink),
      maps_(per_track_ ? std::max<std::size_t>(track_count, 1) : 1, time_map(division)),
      names_(track_count),
      end_ticks_(track_count, 0) {
  if (options.module != nullptr) {
    target_context context{*options.module, sink, maps_.front()};
    other_ = std::make_unique<other_module>(context);
    silent_ = std::make_unique<silent_channel>(context);
  }
}

music_analysis::~music_analysis() = default;

void music_analysis::start_song(std::int64_t track) {
  if (song_ != nullptr && (!per_track_ || song_track_ == track)) return;
  song_track_ = track;
  song_ = std::make_unique<song_checks>(map_of(track), options_.music, options_.module, sink_);
}

void music_analysis::event(std::int64_t track, const strict::event& e) {
  start_song(track);
  auto& map = maps_[per_track_ ? static_cast<std::size_t>(track) : 0];
  map.add(e);
  auto at = static_cast<std::size_t>(track);
  if (e.is_meta() && e.type == track_name_type && !names_[at]) {
    names_[at] = std::string(reinterpret_cast<const char*>(e.data), e.size);
  }
  module_.add(e);
  // Only a target's checks need the time of every event, and metas are not sent.
  bool timed = options_.module != nullptr && !e.is_meta();
  song_->add(track, e, timed ? map.seconds(e.tick) : 0.0);
  if (other_ != nullptr) other_->add(track, e);
  if (silent_ != nullptr) silent_->add(track, e);
}

void music_analysis::track_end(std::int64_t track, std::uint64_t tick) {
  start_song(track);
  end_ticks_[static_cast<std::size_t>(track)] = tick;
  song_->track_end(track, tick);
}

void music_analysis::finish_song() {
  if (song_ == nullptr) return;
  song_->finish();
  notes_ += song_->notes();
  polyphony_ = std::max(polyphony_, song_->polyphony());
  song_.reset();
}

const time_map& music_analysis::map_of(std::int64_t track) const {
  return maps_[per_track_ && track >= 0 ? static_cast<std::size_t>(track) : 0];
}

const std::optional<std::string>& music_analysis::track_name(std::int64_t track) const {
  return names_[static_cast<std::size_t>(track)];
}

music_facts music_analysis::facts() const {
  music_facts facts;
  facts.module = module_.module();
  facts.notes = notes_;
  facts.polyphony = polyphony_;
  for (std::size_t t = 0; t < end_ticks_.size(); ++t) {
    const time_map& map = map_of(static_cast<std::int64_t>(t));
    facts.duration = std::max(facts.duration, map.seconds(end_ticks_[t]));
    std::optional<std::pair<double, double>> bpm = map.bpm_range(end_ticks_[t]);
    if (!bpm) continue;
    if (!facts.bpm) {
      facts.bpm = bpm;
    } else {
      facts.bpm->first = std::min(facts.bpm->first, bpm->first);
      facts.bpm->second = std::max(facts.bpm->second, bpm->second);
    }
  }
  if (end_ticks_.empty()) facts.bpm = map_of(0).bpm_range(0);
  return facts;
}

}  // namespace seqlist::music
