// The checks of one song, the events of all its tracks taken in the order of time: the notes and
// their polyphony always, and with a target module the faults it shows in time.
#pragma once

#include <memory>

#include "music/exclusive_spacing.h"
#include "music/note_checks.h"
#include "music/polyphony.h"
#include "music/polyphony_limit.h"
#include "music/reset_wait.h"
#include "music/targets.h"
#include "music/wire_late.h"

namespace seqlist::music {

class song_checks {
 public:
  // `module` may be null: then only the notes are followed, and reported under `music`.
  song_checks(const time_map& map, bool music, const target* module, music_sink& sink);

  void add(std::int64_t track, const strict::event& e, double seconds);
  void track_end(std::int64_t track, std::uint64_t tick);
  // The song is over: what is still open is closed and reported.
  void finish();

  std::uint64_t notes() const { return notes_.notes(); }
  std::size_t polyphony() const { return polyphony_.peak(); }

 private:
  // The checks that only a target module has.
  struct timing {
    explicit timing(const target_context& context)
        : limit(context), reset(context), spacing(context), wire(context) {}
    polyphony_limit limit;
    reset_wait reset;
    exclusive_spacing spacing;
    wire_late wire;
  };

  std::unique_ptr<timing> timing_;
  polyphony_count polyphony_;
  note_checks notes_;
};

}  // namespace seqlist::music
