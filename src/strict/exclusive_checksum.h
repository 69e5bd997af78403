// What the strict reader does to the bytes of an exclusive message.
#pragma once

#include <cstdint>
#include <vector>

namespace seqlist::strict {

// Fixes the checksum of a Roland set or request message (41 dev model 11|12 address ... sum F7,
// the bytes after F0); returns the checksum it had when it was wrong, else -1.
int fix_roland_checksum(std::vector<std::uint8_t>& message);

// True when the exclusive bytes end the message (their last byte is F7).
inline bool ends_message(const std::vector<std::uint8_t>& bytes) {
  return !bytes.empty() && bytes.back() == 0xF7;
}

}  // namespace seqlist::strict
