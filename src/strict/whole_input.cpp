#include "strict/whole_input.h"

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

}  // namespace seqlist::strict
