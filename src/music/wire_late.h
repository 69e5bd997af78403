// wire-late: events sent one by one down a MIDI cable, 3,125 bytes a second, with running
// status where the cable allows it and no metas, that leave more than 10 ms after their time.
// One finding per stretch of late events, on its first, with the worst delay.
#pragma once

#include <cstddef>

#include "music/target_check.h"

namespace seqlist::music {

class wire_late {
 public:
  explicit wire_late(const target_context& context) : context_(context) {}
  void add(std::int64_t track, const strict::event& e, double seconds);
  // The song is over: a stretch still open is reported.
  void finish();

 private:
  std::size_t wire_bytes(const strict::event& e);
  void close_stretch();

  struct stretch {
    std::int64_t track;
    std::int64_t offset;
    std::uint64_t first_tick;
    std::uint64_t last_tick;
    double worst;
  };
  target_context context_;
  double free_at_ = 0;        // when the cable has sent every byte before
  std::uint8_t running_ = 0;  // the status the module goes on with; 0 for none
  bool open_ = false;
  stretch stretch_{};
};

}  // namespace seqlist::music
