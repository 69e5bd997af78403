// The bytes of a listing line a word at a time: eight loaded as one word, the first byte
// lowest, and compared with a layout whose fixed characters are known; and a search for the
// newline that ends the line, a word or (with SSE2) sixteen bytes at a time.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace seqlist::rebuild {

// The eight bytes at `p` as a word, the byte at `p` in its lowest eight bits.
inline std::uint64_t load_word(const char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  word = __builtin_bswap64(word);
#endif
  return word;
}

// A word with `b` in every byte.
constexpr std::uint64_t every_byte(std::uint8_t b) {
  return 0x0101010101010101ULL * b;
}

// The fixed characters of eight bytes of a layout: those in `mask` must equal `value`.
struct word_layout {
  std::uint64_t value = 0;
  std::uint64_t mask = 0;

  bool matches(std::uint64_t word) const { return ((word ^ value) & mask) == 0; }
};

// The layout of the eight characters of `text` from `at`, where `any` stands for a character
// that the layout leaves open.
constexpr word_layout layout_of(std::string_view text, std::size_t at, char any) {
  word_layout layout;
  for (std::size_t i = 0; i < 8; ++i) {
    char c = text[at + i];
    if (c == any) continue;
    layout.value |= std::uint64_t{static_cast<unsigned char>(c)} << (8 * i);
    layout.mask |= std::uint64_t{0xFF} << (8 * i);
  }
  return layout;
}

// Zero when no byte of `word` is zero; else its lowest set bit is the high bit of the first
// zero byte (those after it may be marked too, by the borrow).
inline std::uint64_t zero_bytes(std::uint64_t word) {
  return (word - every_byte(1)) & ~word & every_byte(0x80);
}

// The first newline in [p, end), or null: sixteen bytes at a time where SSE2 is at hand, else
// eight; the last few bytes one by one.
inline const char* find_newline(const char* p, const char* end) {
#ifdef __SSE2__
  const __m128i newline = _mm_set1_epi8('\n');
  for (; end - p >= 16; p += 16) {
    __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, newline)));
    if (found != 0) return p + __builtin_ctz(found);
  }
#else
  for (; end - p >= 8; p += 8) {
    std::uint64_t found = zero_bytes(load_word(p) ^ every_byte('\n'));
    if (found != 0) return p + __builtin_ctzll(found) / 8;
  }
#endif
  return static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
}

}  // namespace seqlist::rebuild
