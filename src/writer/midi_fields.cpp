/*
 * Feeds numbers to the writer byte by byte, high part first.
 */
#include "writer/midi_fields.h"

#include "writer/variable_length.h"

namespace seqlist::writer {

void put_long_variable_length(midi_writer& out, std::uint32_t value, std::int64_t length) {
  // Each leading 0x80 carries seven zero bits: 0x48 in three bytes is 80 80 48.
  for (std::int64_t n = quantity_size(value); n < length; ++n) out.put(0x80);
  put_quantity_bytes(value, [&out](std::uint8_t byte) { out.put(byte); });
}

void put_big_endian32(midi_writer& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.put(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace seqlist::writer
