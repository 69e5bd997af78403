// The total-mode time column keeps the thousands of the last total as text: a run of totals
// that stay within a thousand, cross one, jump, wrap past 32 bits, climb through negative
// thousands and start small again prints each exactly as "%9ld ".
#include "scan/total_time_column.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "scan/output_sink.h"

namespace seqlist {
namespace {

TEST(TotalTimeColumn, EveryTotalPrintsAsTheCFormat) {
  const std::int32_t totals[] = {
      0,
      5,
      999,
      1000,
      1000,
      1001,
      1999,
      2000,
      2000,
      45678,
      999999,
      1000000,
      1000999,
      123456789,
      123456790,
      999999999,
      1000000000,
      2147483647,
      -2147483647 - 1,
      -2147483647,
      -1000000001,
      -1000000000,
      -999999999,
      -1000001,
      -1000000,
      -999999,
      -2001,
      -2000,
      -1999,
      -1001,
      -1000,
      -999,
      -1,
      7,
      1000,
      -5000,
      3000000,
      3000001,
      // Totals a 32-bit wrap away from the highest thousand of the other sign.
      -2147483647,
      2147483300,
      2147483647,
      -2147483647 - 1,
  };
  // And a stride through the whole range, which lands on every length of total of either sign,
  // and small steps up through negative thousands, where the magnitude falls.
  std::vector<std::int32_t> all(std::begin(totals), std::end(totals));
  for (std::int64_t total = INT32_MIN; total <= INT32_MAX; total += 104729) {
    all.push_back(static_cast<std::int32_t>(total));
  }
  for (std::int32_t total = -3005; total < 1010; total += 7) all.push_back(total);
  string_writer writer;
  output_sink sink(writer);
  total_time_column column;
  std::string expected;
  for (std::int32_t total : all) {
    {
      line_cursor line(sink);
      column.show(line, total);
    }
    char text[32];
    std::snprintf(text, sizeof text, "%9d ", total);
    expected += text;
  }
  sink.flush();
  EXPECT_EQ(writer.text, expected);
}

}  // namespace
}  // namespace seqlist
