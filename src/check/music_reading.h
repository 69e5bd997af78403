// The music of a file the strict reader has read: its tracks side by side in the order of time,
// the music's findings added to the file's, every finding inside a track placed in the music,
// and the file record's module, duration, notes, polyphony and tempos.
#pragma once

#include <cstddef>
#include <memory>

#include "check/check_file.h"
#include "check/finding_tally.h"
#include "strict/file_reading.h"

namespace seqlist::music {
class music_analysis;
}

namespace seqlist::check {

// Reads the music where it is wanted: for the file record, for the music check, or to place a
// finding inside a track. Whether it is wanted is told by the options and the findings the
// tally holds when it is made.
class file_music {
 public:
  file_music(const strict::file_reading& file, const check_options& options, finding_tally& tally,
             const file_report& report);
  file_music(const file_music&) = delete;
  file_music& operator=(const file_music&) = delete;
  ~file_music();

  // Reads the music's findings into the tally, and its figures into the report.
  void read(file_report& report);
  // Places each finding of the report inside a track in the music.
  void place(file_report& report) const;

 private:
  std::size_t track_count() const;

  const strict::file_reading& file_;
  const check_options& options_;
  music_tally findings_;
  bool wanted_;
  std::unique_ptr<music::music_analysis> music_;
};

}  // namespace seqlist::check
