// What the fast readings of listing lines share: the delta time that a line's time column
// gives, and the bytes they write straight into the writer's buffer.
#pragma once

#include <cstdint>

#include "rebuild/fixed_fields.h"
#include "writer/variable_length.h"

namespace seqlist::rebuild {

// The delta time of a line whose time column reads `time`: the column itself, or in total
// mode what it adds to the last line's time column, `last_time`.
[[gnu::always_inline]] inline std::uint32_t delta_of(std::uint32_t time, std::uint32_t last_time,
                                                     bool total_mode) {
  return total_mode ? time - last_time : time;
}

// Writes a delta time of more than one byte at `out`; returns the end of it. The pointer the
// bytes go through is its own, so that the caller's can stay in a register.
inline std::uint8_t* put_long_delta(std::uint8_t* out, std::uint32_t delta) {
  writer::put_quantity_bytes(delta, [&out](std::uint8_t byte) { *out++ = byte; });
  return out;
}

// Writes `delta` as a variable-length quantity at `bytes`, which it moves past it.
[[gnu::always_inline]] inline void put_delta(std::uint8_t*& bytes, std::uint32_t delta) {
  if (delta < 0x80) {
    *bytes++ = static_cast<std::uint8_t>(delta);
  } else {
    bytes = put_long_delta(bytes, delta);
  }
}

// The `n` fields " %2x" from `p`, which lie in view, written at `bytes`; false when any of
// them is written otherwise. The general reader takes them alike: a blank in the upper place
// is a zero, and the blank of the next field, or what follows the last, ends each.
inline bool spaced_hex_bytes(const char* p, int n, std::uint8_t* bytes) {
  for (int i = 0; i < n; ++i, p += 3) {
    int byte = two_place_hex(p + 1);
    if (p[0] != ' ' || byte >= not_a_byte) return false;
    bytes[i] = static_cast<std::uint8_t>(byte);
  }
  return true;
}

}  // namespace seqlist::rebuild
