// Which channels play a rhythm part at a point of the song: channel 10 (ch=9) from the start,
// and those that a GS "use for rhythm part" message or an XG bank select MSB of 127 makes one.
// Each message takes effect from its tick; a later one undoes an earlier one.
#pragma once

#include <cstdint>

#include "strict/event.h"

namespace seqlist::music {

class rhythm_channels {
 public:
  // Takes any event; only those that change a channel's part count.
  void add(const strict::event& e) {
    if (e.status == 0xF0 || (e.status & 0xF0) == 0xB0) add_message(e);
  }
  bool rhythm(unsigned channel) const { return (mask_ >> channel & 1u) != 0; }

 private:
  void add_message(const strict::event& e);
  void set(unsigned channel, bool rhythm);

  std::uint16_t mask_ = 1u << 9;
  std::uint16_t set_by_bank_ = 0;  // channels that a bank select made rhythm
};

}  // namespace seqlist::music
