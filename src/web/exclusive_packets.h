// An exclusive message divided into an F0 packet and F7 packets goes whole when its last packet
// is due: how many ticks after its F0 packet that is, read from the file's bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "strict/event.h"

namespace seqlist::web {

// The delta times of the F7 packets that continue the exclusive message `e` (an F0 event of
// `file`, whose data are the whole message after its F0), summed; 0 for an undivided message.
std::uint64_t continuation_ticks(const std::vector<std::uint8_t>& file, const strict::event& e);

}  // namespace seqlist::web
