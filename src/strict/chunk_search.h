// Where chunks stand in a file's bytes: found by their IDs, not only where a length points.
#pragma once

#include <cstdint>
#include <cstring>

namespace seqlist::strict {

inline bool has_id(const std::uint8_t* file, std::int64_t at, std::int64_t end, const char* id) {
  return end - at >= 4 && std::memcmp(file + at, id, 4) == 0;
}

inline bool is_track_id(const std::uint8_t* file, std::int64_t at, std::int64_t end) {
  return has_id(file, at, end, "MTrk");
}

// A header or track chunk's ID at `at`.
inline bool is_midi_chunk_id(const std::uint8_t* file, std::int64_t at, std::int64_t end) {
  return is_track_id(file, at, end) || has_id(file, at, end, "MThd");
}

// The first header or track chunk ID from `from` on, before `end`; `end` when there is none.
std::int64_t find_midi_chunk(const std::uint8_t* file, std::int64_t from, std::int64_t end);

// Four letters, digits or spaces, as chunks of other types are named ("XFIH", "LIST").
bool looks_like_chunk_id(const std::uint8_t* id);

// The number of zero bytes from `from` on, before `end`.
std::int64_t zero_run(const std::uint8_t* file, std::int64_t from, std::int64_t end);

inline std::uint32_t big_endian32(const std::uint8_t* b) {
  return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
}
inline std::uint32_t little_endian32(const std::uint8_t* b) {
  return std::uint32_t{b[3]} << 24 | std::uint32_t{b[2]} << 16 | std::uint32_t{b[1]} << 8 | b[0];
}

}  // namespace seqlist::strict
