#include "strict/whole_input.h"

#include <algorithm>
#include <cstring>

#include "strict/chunk_search.h"

namespace seqlist::strict {

std::vector<std::uint8_t> read_whole(byte_source& source, std::size_t expected) {
  constexpr std::size_t block = 1 << 16;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(expected + block);
  for (;;) {
    std::size_t had = bytes.size();
    bytes.resize(had + block);
    long got = source.read(bytes.data() + had, block);
    bytes.resize(had + static_cast<std::size_t>(got > 0 ? got : 0));
    if (got <= 0) return bytes;
  }
}

bool holds_midi_chunk_id(byte_source& source) {
  constexpr std::size_t block = 1 << 16;
  constexpr std::size_t kept = 3;  // the bytes of an ID that may go on in the next block
  std::vector<std::uint8_t> bytes(kept + block);
  std::size_t held = 0;
  for (;;) {
    long got = source.read(bytes.data() + held, block);
    if (got <= 0) return false;
    auto end = static_cast<std::int64_t>(held + static_cast<std::size_t>(got));
    if (find_midi_chunk(bytes.data(), 0, end) < end) return true;
    held = std::min<std::size_t>(kept, static_cast<std::size_t>(end));
    std::memmove(bytes.data(), bytes.data() + end - static_cast<std::int64_t>(held), held);
  }
}

}  // namespace seqlist::strict
