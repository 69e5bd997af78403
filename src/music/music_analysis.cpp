/*
 * Joins the results of the two parts, notes and time, which have each followed the same events.
 * The findings of both go through order_, as its parts 0 and 1. The facts are complete only after
 * the last finish_song, since the note part adds up its counts there.
 */
#include "music/music_analysis.h"

#include <algorithm>

namespace seqlist::music {

music_analysis::music_analysis(std::uint16_t format, std::uint16_t division,
                               std::size_t track_count, const analysis_options& options,
                               music_sink& sink)
    : per_track_(format == 2),
      order_(sink),
      notes_(division, per_track_, options, order_.part(0)),
      times_(division, per_track_, track_count, options, order_.part(1)) {}

void music_analysis::finish_song() {
  notes_.finish_song();
  times_.finish_song();
}

// Turns each track's end tick into seconds on that track's map and keeps the longest. Tempo ranges
// are widened to cover all: 90 to 120 and 100 to 140 give 90 to 140.
music_facts music_analysis::facts() const {
  music_facts facts;
  facts.module = times_.module();
  facts.notes = notes_.notes();
  facts.polyphony = notes_.polyphony();
  const std::vector<std::uint64_t>& end_ticks = times_.end_ticks();
  for (std::size_t t = 0; t < end_ticks.size(); ++t) {
    const time_map& map = map_of(static_cast<std::int64_t>(t));
    facts.duration = std::max(facts.duration, map.seconds(end_ticks[t]));
    std::optional<std::pair<double, double>> bpm = map.bpm_range(end_ticks[t]);
    if (!bpm) continue;
    if (!facts.bpm) {
      facts.bpm = bpm;
    } else {
      facts.bpm->first = std::min(facts.bpm->first, bpm->first);
      facts.bpm->second = std::max(facts.bpm->second, bpm->second);
    }
  }
  // With no tracks the loop never runs, so the tempo is the one at tick 0.
  if (end_ticks.empty()) facts.bpm = map_of(0).bpm_range(0);
  return facts;
}

}  // namespace seqlist::music
