// The system common and real-time messages, as they may stray into a track.
#pragma once

#include <cstdint>

namespace seqlist::strict {

// The data bytes of the system message `status` (F1 to FE, not F7): -1 for the undefined
// statuses F4, F9 and FD, which carry no known data.
inline int system_data_bytes(std::uint8_t status) {
  switch (status) {
    case 0xF2:  // song position
      return 2;
    case 0xF1:  // time code quarter frame
    case 0xF3:  // song select
    case 0xF5:  // a port select on some interfaces
      return 1;
    case 0xF4:
    case 0xF9:
    case 0xFD:
      return -1;
    default:
      return 0;
  }
}

}  // namespace seqlist::strict
