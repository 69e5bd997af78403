/*
 * Reads the rebuilt bytes back as a file, runs its tracks through the music analysis to fill the
 * time maps, then looks up each change's tick in the map of its own track.
 */
#include "rebuild/change_places.h"

#include "music/music_analysis.h"
#include "music/time_text.h"
#include "repair/standardize.h"
#include "strict/file_reading.h"

namespace seqlist::rebuild {
namespace {

// Keeps none of the music's findings: only its time maps are wanted.
class no_music_findings final : public music::music_sink {
 public:
  void add(music::music_finding) override {}
};

}  // namespace

void place_in_music(const writer::memory_store& file, std::vector<located_change>& changes) {
  repair::discard_changes no_findings;
  strict::reading_options options;
  options.count_low_byte_only = true;  // as the listing shows the track count
  strict::file_reading reading(file.bytes.data(), static_cast<std::int64_t>(file.bytes.size()),
                               no_findings, options);
  // Without a readable file there are no maps, so the places stay as they were.
  if (!reading.unreadable().empty()) return;
  std::size_t tracks = reading.tracks().size();
  no_music_findings nowhere;
  music::music_analysis music(reading.header().format, reading.header().division, tracks, {},
                              nowhere);
  music::read_music(reading, tracks, music);
  for (located_change& c : changes) {
    const strict::finding& f = c.change;
    // A change outside any track has track -1 and so no map; a negative tick would turn huge in
    // the unsigned cast below.
    if (f.track < 0 || f.tick < 0 || f.track >= static_cast<std::int64_t>(tracks)) continue;
    c.place = music::place_text(music.map_of(f.track), static_cast<std::uint64_t>(f.tick));
  }
}

}  // namespace seqlist::rebuild
