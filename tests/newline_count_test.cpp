// The newline count, sixteen bytes at a time with the last bytes of a stretch counted from the
// block that ends with them: every stretch of a text with newlines at changing places counts as
// byte by byte.
#include "rebuild/newline_count.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace seqlist::rebuild {
namespace {

TEST(NewlineCount, EveryStretchCountsAsByteByByte) {
  std::string text;
  for (int i = 0; i < 600; ++i) text += (i * 7 % 11 == 0 || i % 17 == 3) ? '\n' : 'x';
  text += std::string(40, '\n');
  for (std::size_t begin = 0; begin < 80; ++begin) {
    for (std::size_t end = begin; end <= text.size(); end += 1 + end / 64) {
      const char* p = text.data();
      long expected = static_cast<long>(std::count(p + begin, p + end, '\n'));
      ASSERT_EQ(count_newlines(p + begin, p + end), expected) << begin << " to " << end;
    }
  }
}

}  // namespace
}  // namespace seqlist::rebuild
