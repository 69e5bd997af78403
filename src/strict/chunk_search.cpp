/*
 * Scans bytes for chunk boundaries by content, with offsets counted from the start of the file.
 */
#include "strict/chunk_search.h"

namespace seqlist::strict {

std::int64_t find_midi_chunk(const std::uint8_t* file, std::int64_t from, std::int64_t end) {
  for (std::int64_t at = from; end - at >= 4;) {
    // Only starts with four bytes left are searched: 10 bytes allow offsets 0 to 6.
    const void* m = std::memchr(file + at, 'M', static_cast<std::size_t>(end - at - 3));
    if (m == nullptr) break;
    at = static_cast<const std::uint8_t*>(m) - file;
    if (is_midi_chunk_id(file, at, end)) return at;
    ++at;
  }
  return end;
}

// The caller must make sure four bytes can be read, as no end is passed.
bool looks_like_chunk_id(const std::uint8_t* id) {
  for (int i = 0; i < 4; ++i) {
    std::uint8_t c = id[i];
    bool named = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!named && c != ' ') return false;
  }
  return true;
}

std::int64_t zero_run(const std::uint8_t* file, std::int64_t from, std::int64_t end) {
  std::int64_t at = from;
  while (at < end && file[at] == 0) ++at;
  return at - from;
}

}  // namespace seqlist::strict
