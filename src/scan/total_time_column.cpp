#include "scan/total_time_column.h"

#include <cstring>

namespace seqlist {

void total_time_column::form_thousands(std::int32_t total) {
  // The magnitude in 32 bits: 2^31 for the lowest total still fits.
  std::uint32_t magnitude =
      total < 0 ? 0u - static_cast<std::uint32_t>(total) : static_cast<std::uint32_t>(total);
  std::uint32_t thousand = magnitude - magnitude % 1000;
  sign_mask_ = total < 0 ? -1 : 0;
  start_ = total < 0 ? -std::int64_t{thousand} : std::int64_t{thousand};
  // "%6d" of the signed thousands, built from the right in groups of three digits, then
  // stripped of leading zeros: the thousands are at least 1, so a digit other than 0 stops it.
  char built[16];
  char* const end = built + sizeof built;
  char* p = end;
  for (std::uint32_t thousands = magnitude / 1000; thousands > 0; thousands /= 1000) {
    p -= 3;
    std::memcpy(p, number_text.digit_triple[thousands % 1000], 3);
  }
  while (*p == '0') ++p;
  if (total < 0) *--p = '-';
  while (end - p < 6) *--p = ' ';
  length_ = static_cast<std::size_t>(end - p);
  std::memcpy(text_, p, length_);
}

}  // namespace seqlist
