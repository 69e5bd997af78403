// Names of the manufacturers of MIDI equipment, by their system exclusive manufacturer ID.
#pragma once

#include <cstddef>

namespace seqlist {

// One-byte IDs 0x00 to 0x7F; row 0 stands for the three-byte IDs and is empty.
constexpr std::size_t maker_name_count = 128;
extern const char* const maker_names[maker_name_count];

// Three-byte IDs 00 00 xx, by xx.
constexpr std::size_t maker_name_0000_count = 101;
extern const char* const maker_names_0000[maker_name_0000_count];

// Three-byte IDs 00 20 xx, by xx.
constexpr std::size_t maker_name_0020_count = 16;
extern const char* const maker_names_0020[maker_name_0020_count];

}  // namespace seqlist
