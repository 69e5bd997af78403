// The fields of a MIDI file as bytes: variable-length quantities and big-endian numbers.
#pragma once

#include <cstdint>

#include "writer/midi_writer.h"

namespace seqlist::writer {

// Writes `value` as a variable-length quantity: seven bits a byte, high groups first, every
// byte but the last with its top bit set; the fewest bytes that hold it, or `length` bytes
// when that is more, the first of them 0x80.
void put_long_variable_length(midi_writer& out, std::uint32_t value, std::int64_t length);
inline void put_variable_length(midi_writer& out, std::uint32_t value, std::int64_t length = 0) {
  if (value < 0x80 && length <= 1) return out.put(static_cast<std::uint8_t>(value));
  put_long_variable_length(out, value, length);
}

// Writes a 32-bit number, high byte first.
void put_big_endian32(midi_writer& out, std::uint32_t value);

}  // namespace seqlist::writer
