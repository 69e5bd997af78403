// The music of a whole file, read event by event in the order of time: its time maps, its
// tracks' names, the module it is for, its length, notes, polyphony and tempos, and the music
// findings. Tracks of a format 0 or 1 file are one song, read side by side, with one map; each
// track of a format 2 file is a song of its own, with its own map.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "music/analysis_options.h"
#include "music/merge_ahead.h"
#include "music/music_finding.h"
#include "music/note_part.h"
#include "music/ordered_findings.h"
#include "music/time_map.h"
#include "music/time_part.h"
#include "music/track_merge.h"
#include "strict/threads_start.h"

namespace seqlist::music {

// What the file's record tells of its music.
struct music_facts {
  const char* module = nullptr;  // "GS"..., null for none
  double duration = 0;           // seconds to the last event; for format 2, of the longest track
  std::uint64_t notes = 0;       // note-ons of velocity above 0
  std::size_t polyphony = 0;     // the most notes at once
  std::optional<std::pair<double, double>> bpm;  // slowest and fastest; none with SMPTE time
};

// The reading in two parts that take the same calls, the notes and the time, so that each may
// be read on a thread of its own; their findings reach `sink` in the order of one thread.
class music_analysis {
 public:
  music_analysis(std::uint16_t format, std::uint16_t division, std::size_t track_count,
                 const analysis_options& options, music_sink& sink);
  music_analysis(const music_analysis&) = delete;
  music_analysis& operator=(const music_analysis&) = delete;

  // Whether each track is a song of its own, read alone (format 2).
  bool songs_per_track() const { return per_track_; }
  // For the merge of the tracks: each event in the order of time, and the end of each track.
  void event(std::int64_t track, const strict::event& e) {
    notes_.event(track, e);
    times_.event(track, e);
  }
  void track_end(std::int64_t track, std::uint64_t tick) {
    notes_.track_end(track, tick);
    times_.track_end(track, tick);
  }
  // The end of a song: of the file, or with format 2, of a track.
  void finish_song();
  // The end of the file's music: every finding has reached the sink when it returns.
  void finish_reading() { order_.flush(); }
  note_part& notes() { return notes_; }
  time_part& times() { return times_; }

  music_facts facts() const;
  // The map that tells the time of `track`'s ticks.
  const time_map& map_of(std::int64_t track) const { return times_.map_of(track); }
  // The first track name of `track`, if it has one.
  const std::optional<std::string>& track_name(std::int64_t track) const {
    return times_.track_name(track);
  }

 private:
  bool per_track_;
  ordered_findings order_;
  note_part notes_;
  time_part times_;
};

// Merges the tracks of `cursors` into `analysis`. Where `read_ahead` gives the bytes the events
// are read from and the build starts threads, which pays on large files, the tracks are read on
// threads of their own and the two parts of the analysis take the merge on two more.
template <class cursor>
void merge_into(std::vector<cursor>& cursors, std::size_t first_track, music_analysis& analysis,
                const std::optional<lasting_bytes>& read_ahead) {
  if (read_ahead && strict::threads_start) {
    // The time on the calling thread, the notes on another: the order of their findings is
    // that of their parts, whichever thread takes them.
    merge_tracks_ahead(cursors, first_track, analysis.times(), analysis.notes(), *read_ahead);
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
  } else {
    for (std::size_t i = 0; i < track_count; ++i) {
      std::vector<cursor> one;
      one.push_back(file.events(i));
      merge_into(one, i, analysis, read_ahead);
      analysis.finish_song();
    }
  }
  analysis.finish_reading();
}

}  // namespace seqlist::music
