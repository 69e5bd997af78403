// The fast way through the meta and exclusive lines of a listing, beside that of the channel
// lines: lines written exactly as seqlist writes them, checked against their fixed layout a
// word at a time, their hex bytes read by table and the names after them skipped. Every line
// that the general reader might read otherwise (a text shown shorter than its length, a length
// of 128 or more, the last line of the listing, a track end inside the line) is left to it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rebuild/build_context.h"

namespace seqlist::rebuild {

// The most bytes one such line writes: a delta time of five bytes, the status, the type of a
// meta event, the length and 127 data bytes.
constexpr std::size_t most_system_line_bytes = 5 + 3 + 127;

// A line taken: the start of the next line, the end of the bytes it wrote, its time column
// and the status it leaves for running status; `next` is null when the line is not taken.
struct system_line {
  const char* next;
  std::uint8_t* bytes_end;
  std::uint32_t time;
  int status;
};

// Writes the bytes of the meta line, or of the F0 exclusive line, at `line` at `bytes`;
// `last_time` is the time column of the line before. What it writes counts only when the line
// is taken. The loop's state is passed and returned by value, so that it stays in registers.
system_line build_plain_meta_line(build_context& ctx, std::uint32_t last_time, std::uint8_t* bytes,
                                  const char* line, const char* end);
system_line build_plain_exclusive_line(build_context& ctx, std::uint32_t last_time,
                                       std::uint8_t* bytes, const char* line, const char* end);

// The positions of the lister's buffer that the `shown` bytes of an event fill now hold bytes
// the listing shows.
inline void note_plain_bytes_shown(build_context& ctx, std::size_t shown) {
  if (shown >= named_positions) {
    ctx.unshown_in_buffer.reset();
  } else {
    ctx.unshown_in_buffer &= ~std::bitset<named_positions>((1u << shown) - 1);
  }
}

}  // namespace seqlist::rebuild
