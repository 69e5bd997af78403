// Shift_JIS's double-byte codes and the Unicode character each decodes to: JIS X 0208 as glibc's
// SHIFT_JIS decodes it, and the NEC and IBM codes of code page 932 whose characters no other
// code has. No two codes share a character. Made by tools/make_shift_jis_table.py.
#pragma once

#include <cstddef>
#include <cstdint>

namespace seqlist {

struct shift_jis_pair {
  std::uint16_t code;  // lead byte << 8 | trail byte
  char16_t character;
};

// In code order.
extern const shift_jis_pair shift_jis_pairs[];
extern const std::size_t shift_jis_pair_count;

}  // namespace seqlist
