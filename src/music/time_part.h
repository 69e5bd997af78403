// The time of the music and what it is for, read in the order of time: the time maps, the
// tracks' names and ends, the module the messages ask for, and with a target module the faults
// it shows in time (resets, exclusive spacing, the cable) and in what it plays (other modules'
// messages, silent channels).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "music/analysis_options.h"
#include "music/exclusive_spacing.h"
#include "music/module_detect.h"
#include "music/ordered_findings.h"
#include "music/other_module.h"
#include "music/reset_wait.h"
#include "music/silent_channel.h"
#include "music/song_start.h"
#include "music/time_map.h"
#include "music/wire_late.h"

namespace seqlist::music {

class time_part {
 public:
  time_part(std::uint16_t division, bool songs_per_track, std::size_t track_count,
            const analysis_options& options, part_sink& sink);

  void event(std::int64_t track, const strict::event& e);
  void track_end(std::int64_t track, std::uint64_t tick);
  void finish_song();

  const time_map& map_of(std::int64_t track) const;
  const std::optional<std::string>& track_name(std::int64_t track) const;
  const std::vector<std::uint64_t>& end_ticks() const { return end_ticks_; }
  const char* module() const { return module_.module(); }

 private:
  // The checks of a target module that need the time of every event sent.
  struct timing {
    explicit timing(const target_context& context)
        : reset(context), spacing(context), wire(context) {}
    reset_wait reset;
    exclusive_spacing spacing;
    wire_late wire;
  };
  void start_song(std::int64_t track) {
    if (start_.starts(song_open_, track)) open_song(track);
  }
  void open_song(std::int64_t track);
  void time(std::int64_t track, const strict::event& e, double seconds);

  song_start start_;
  const target* module_target_;
  part_sink& sink_;
  std::vector<time_map> maps_;                     // one, or one per track
  std::vector<std::optional<std::string>> names_;  // per track
  std::vector<std::uint64_t> end_ticks_;           // per track
  module_detect module_;
  std::unique_ptr<timing> timing_;  // of the song read, with a target module
  bool song_open_ = false;
  std::unique_ptr<other_module> other_;
  std::unique_ptr<silent_channel> silent_;
};

}  // namespace seqlist::music
