#include "scan/total_time_column.h"

#include <cstring>

namespace seqlist {

void total_time_column::form_thousands(std::int32_t thousands) {
  // "%6d" of the thousands as groups of three digits from the tables: the first group (the
  // thousands of thousands, at most 2147) as "%3d", or as its thousand and "%03d" from 1000,
  // unless there is none, then the rest.
  thousand_ = static_cast<std::uint32_t>(thousands) * 1000;
  std::int32_t high = thousands / 1000;
  std::int32_t low = thousands % 1000;
  char* p = text_;
  if (high == 0) {
    std::memcpy(p, "   ", 3);
    std::memcpy(p + 3, number_text.decimal_triple[low], 3);
    length_ = 6;
    return;
  }
  if (high < 1000) {
    std::memcpy(p, number_text.decimal_triple[high], 3);
  } else {
    *p++ = static_cast<char>('0' + high / 1000);
    std::memcpy(p, number_text.digit_triple[high % 1000], 3);
  }
  p += 3;
  std::memcpy(p, number_text.digit_triple[low], 3);
  length_ = static_cast<std::size_t>(p + 3 - text_);
}

}  // namespace seqlist
