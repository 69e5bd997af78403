/*
 * Sums the delays of a divided exclusive message by walking its packets in the file's bytes, from
 * the delta time at the event's offset until their lengths add up to the event's size.
 */
#include "web/exclusive_packets.h"

#include <cstddef>

namespace seqlist::web {
namespace {

// Reads a variable-length quantity at `at`, moving past it; false where the file ends first.
bool read_quantity(const std::vector<std::uint8_t>& file, std::size_t& at, std::uint64_t& value) {
  value = 0;
  // At most four bytes of seven bits each are taken, so the value stays below 2^28.
  for (int i = 0; i < 4 && at < file.size(); ++i) {
    std::uint8_t byte = file[at++];
    value = value << 7 | (byte & 0x7Fu);
    if ((byte & 0x80) == 0) return true;
  }
  return false;
}

}  // namespace

std::uint64_t continuation_ticks(const std::vector<std::uint8_t>& file, const strict::event& e) {
  auto at = static_cast<std::size_t>(e.offset);
  std::uint64_t delta = 0;
  std::uint64_t length = 0;
  if (!read_quantity(file, at, delta) || at >= file.size() || file[at++] != 0xF0 ||
      !read_quantity(file, at, length)) {
    return 0;
  }
  std::uint64_t ticks = 0;
  // With an F0 packet of 3 bytes in a message of 5, an F7 packet of 2 bytes after 10 ticks brings
  // held to 5 and the result to 10.
  for (std::uint64_t held = length; held < e.size;) {
    at += static_cast<std::size_t>(length);
    if (!read_quantity(file, at, delta) || at >= file.size() || file[at++] != 0xF7 ||
        !read_quantity(file, at, length)) {
      break;
    }
    ticks += delta;
    held += length;
  }
  return ticks;
}

}  // namespace seqlist::web
