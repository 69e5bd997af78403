// Variable-length quantities, as MIDI files write delta times and lengths: seven bits a byte,
// the most significant first, every byte but the last with its top bit set.
#pragma once

#include <cstdint>

namespace seqlist::writer {

// The fewest bytes that hold `value`.
inline int quantity_size(std::uint32_t value) {
  int size = 1;
  while (size < 5 && (value >> (7 * size)) != 0) ++size;
  return size;
}

// Hands each byte of `value`, in the fewest bytes, to `put`.
template <class Put>
void put_quantity_bytes(std::uint32_t value, Put put) {
  for (int shift = 7 * (quantity_size(value) - 1); shift > 0; shift -= 7) {
    put(static_cast<std::uint8_t>(0x80 | ((value >> shift) & 0x7F)));
  }
  put(static_cast<std::uint8_t>(value & 0x7F));
}

}  // namespace seqlist::writer
