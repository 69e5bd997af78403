/*
 * Writes integers to the output byte by byte, highest bits first, as padded variable-length
 * quantities or as four fixed bytes.
 */
#include "rebuild/build_context.h"

namespace seqlist::rebuild {

void put_long_variable_length(midi_writer& out, std::uint32_t value, std::int64_t length) {
  int shift = 28;
  while (shift > 0 && (value >> shift) == 0) shift -= 7;
  // Each 0x80 carries seven zero bits, so padding keeps the value: 5 with length 3 becomes 80 80
  // 05.
  for (std::int64_t n = shift / 7 + 1; n < length; ++n) out.put(0x80);
  for (; shift > 0; shift -= 7)
    out.put(static_cast<std::uint8_t>(0x80 | ((value >> shift) & 0x7F)));
  out.put(static_cast<std::uint8_t>(value & 0x7F));
}

void put_big_endian32(midi_writer& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.put(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace seqlist::rebuild
