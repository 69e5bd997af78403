#include "rebuild/newline_count.h"

#include <cstddef>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace seqlist::rebuild {
namespace {

long count_one_by_one(const char* p, const char* end) {
  long count = 0;
  for (; p < end; ++p) count += *p == '\n';
  return count;
}

}  // namespace

#ifdef __SSE2__
long count_newlines(const char* begin, const char* end) {
  // Each byte of the sum counts the newlines at its place in up to 255 blocks of sixteen, then
  // the sixteen counts are added up.
  constexpr std::ptrdiff_t block = 16;
  constexpr int blocks_per_sum = 255;
  const __m128i newline = _mm_set1_epi8('\n');
  long count = 0;
  const char* p = begin;
  while (end - p >= block) {
    __m128i sums = _mm_setzero_si128();
    for (int i = 0; i < blocks_per_sum && end - p >= block; ++i, p += block) {
      __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      sums = _mm_sub_epi8(sums, _mm_cmpeq_epi8(bytes, newline));
    }
    __m128i halves = _mm_sad_epu8(sums, _mm_setzero_si128());
    count += _mm_cvtsi128_si32(halves) + _mm_extract_epi16(halves, 4);
  }
  if (p == end || end - begin < block) return count + count_one_by_one(p, end);
  // The last bytes, fewer than sixteen: the block that ends with them, its bytes before p left
  // out of the count.
  __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(end - block));
  auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(last, newline)));
  return count + __builtin_popcount(found >> (block - (end - p)));
}
#else
long count_newlines(const char* begin, const char* end) {
  return count_one_by_one(begin, end);
}
#endif

}  // namespace seqlist::rebuild
