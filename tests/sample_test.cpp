// The shipped sample file is exactly what its generator makes.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "sample/sample_midi.h"
#include "support/run_binary.h"

namespace seqlist {
namespace {

// A file that cannot be opened gives an empty vector, not an error.
std::vector<std::uint8_t> read_file(const std::string& path) {
  // Binary mode keeps a 0D 0A pair as it stands on Windows, where text mode would read it as 0A
  // alone.
  std::ifstream file(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file),
                                   std::istreambuf_iterator<char>());
}

TEST(Sample, ShippedFileMatchesItsGenerator) {
  EXPECT_EQ(read_file(std::string(SEQLIST_SOURCE_DIR) + "/samples/sample.mid"),
            sample::sample_midi())
      << "rebuild it with: make_sample samples/sample.mid";
}

}  // namespace
}  // namespace seqlist
