// silent-channel: notes on a channel that the module's default setup does not play. One
// finding per channel, at its first note.
#pragma once

#include <cstdint>

#include "music/target_check.h"

namespace seqlist::music {

class silent_channel {
 public:
  explicit silent_channel(const target_context& context) : context_(context) {}
  void add(std::int64_t track, const strict::event& e) {
    if ((e.status & 0xF0) == 0x90 && (reported_ | context_.module.channels) != 0xFFFF) {
      add_note_on(track, e);
    }
  }

 private:
  void add_note_on(std::int64_t track, const strict::event& e);

  target_context context_;
  std::uint16_t reported_ = 0;
};

}  // namespace seqlist::music
