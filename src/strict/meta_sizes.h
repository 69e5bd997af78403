// The meta events that readers take field by field, and the sizes they have.
#pragma once

#include <cstddef>
#include <cstdint>

namespace seqlist::strict {

constexpr std::uint8_t tempo_type = 0x51;
constexpr std::uint8_t time_signature_type = 0x58;
constexpr std::uint8_t key_signature_type = 0x59;
// A time signature's denominator is a power of two: 2^6, a 64th note, is the shortest readers
// take.
constexpr std::uint8_t largest_denominator_power = 6;

// The size of a meta event of `type` that readers take byte by byte, for one that holds
// `held` bytes: `held` itself for the types of any size.
inline std::size_t fixed_meta_size(std::uint8_t type, std::size_t held) {
  switch (type) {
    case 0x00:  // sequence number: none (the track's place) or two bytes
      return held == 0 ? 0 : 2;
    case 0x20:  // channel prefix
    case 0x21:  // port
      return 1;
    case tempo_type:
      return 3;
    case 0x54:  // SMPTE offset
      return 5;
    case time_signature_type:
      return 4;
    case key_signature_type:
      return 2;
    default:
      return held;
  }
}

}  // namespace seqlist::strict
