// The music of a whole file, read event by event in the order of time: its time maps, its
// tracks' names, the module it is for, its length, notes, polyphony and tempos, and the music
// findings. Tracks of a format 0 or 1 file are one song, read side by side, with one map; each
// track of a format 2 file is a song of its own, with its own map.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "music/merge_ahead.h"
#include "music/module_detect.h"
#include "music/music_finding.h"
#include "music/other_module.h"
#include "music/silent_channel.h"
#include "music/song_checks.h"
#include "music/targets.h"
#include "strict/threads_start.h"
#include "music/time_map.h"
#include "music/track_merge.h"

namespace seqlist::music {

struct analysis_options {
  bool music = false;              // report the stuck and overlapping notes
  const target* module = nullptr;  // check for this module too; implies music
};

// What the file's record tells of its music.
struct music_facts {
  const char* module = nullptr;  // "GS"..., null for none
  double duration = 0;           // seconds to the last event; for format 2, of the longest track
  std::uint64_t notes = 0;       // note-ons of velocity above 0
  std::size_t polyphony = 0;     // the most notes at once
  std::optional<std::pair<double, double>> bpm;  // slowest and fastest; none with SMPTE time
};

class music_analysis {
 public:
  music_analysis(std::uint16_t format, std::uint16_t division, std::size_t track_count,
                 const analysis_options& options, music_sink& sink);
  music_analysis(const music_analysis&) = delete;
  music_analysis& operator=(const music_analysis&) = delete;
  ~music_analysis();

  // Whether each track is a song of its own, read alone (format 2).
  bool songs_per_track() const { return per_track_; }
  // For the merge of the tracks: each event in the order of time, and the end of each track.
  void event(std::int64_t track, const strict::event& e);
  void track_end(std::int64_t track, std::uint64_t tick);
  // The end of a song: of the file, or with format 2, of a track.
  void finish_song();

  music_facts facts() const;
  // The map that tells the time of `track`'s ticks.
  const time_map& map_of(std::int64_t track) const;
  // The first track name of `track`, if it has one.
  const std::optional<std::string>& track_name(std::int64_t track) const;

 private:
  void start_song(std::int64_t track);

  bool per_track_;
  analysis_options options_;
  music_sink& sink_;
  std::vector<time_map> maps_;                     // one, or one per track
  std::vector<std::optional<std::string>> names_;  // per track
  std::vector<std::uint64_t> end_ticks_;           // per track
  std::unique_ptr<song_checks> song_;
  std::int64_t song_track_ = -1;  // the track whose song is read (format 2)
  module_detect module_;
  std::unique_ptr<other_module> other_;
  std::unique_ptr<silent_channel> silent_;
  std::uint64_t notes_ = 0;
  std::size_t polyphony_ = 0;
};

// Merges the tracks of `cursors` into `analysis`, read on a thread of their own where
// `read_ahead` gives the bytes the events are read from and the build starts threads: it pays
// on large files.
template <class cursor>
void merge_into(std::vector<cursor>& cursors, std::size_t first_track, music_analysis& analysis,
                const std::optional<lasting_bytes>& read_ahead) {
  if (read_ahead && strict::threads_start) {
    merge_tracks_ahead(cursors, first_track, analysis, *read_ahead);
  } else {
    merge_tracks(cursors, first_track, analysis);
  }
}

// Reads the music of `reading`'s tracks (`reading.events(i)` gives a cursor for track i) into
// `analysis`: side by side, or one after the other for format 2.
template <class reading>
void read_music(const reading& file, std::size_t track_count, music_analysis& analysis,
                const std::optional<lasting_bytes>& read_ahead = std::nullopt) {
  using cursor = decltype(file.events(0));
  if (!analysis.songs_per_track()) {
    std::vector<cursor> cursors;
    cursors.reserve(track_count);
    for (std::size_t i = 0; i < track_count; ++i) cursors.push_back(file.events(i));
    merge_into(cursors, 0, analysis, read_ahead);
    analysis.finish_song();
    return;
  }
  for (std::size_t i = 0; i < track_count; ++i) {
    std::vector<cursor> one;
    one.push_back(file.events(i));
    merge_into(one, i, analysis, read_ahead);
    analysis.finish_song();
  }
}

}  // namespace seqlist::music
