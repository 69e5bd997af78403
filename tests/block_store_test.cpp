// The store in blocks holds what the store in one block holds: bytes appended in steps of any
// size, across the ends of its blocks, and overwritten later wherever they stand, written out
// whole and in order.
#include "writer/block_store.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace seqlist::testing {
namespace {

using bytes = std::vector<std::uint8_t>;

// `n` bytes that differ from step to step, so that a byte out of place shows.
bytes pattern(std::size_t n, unsigned seed) {
  bytes data(n);
  for (std::size_t i = 0; i < n; ++i) data[i] = static_cast<std::uint8_t>(i * 31 + seed * 7 + 1);
  return data;
}

// Everything `store` writes out, through a temporary file.
bytes written_out(const writer::block_store& store) {
  std::FILE* file = std::tmpfile();
  EXPECT_NE(file, nullptr);
  EXPECT_TRUE(store.write_to(file));
  bytes out(static_cast<std::size_t>(std::ftell(file)));
  std::rewind(file);
  EXPECT_EQ(std::fread(out.data(), 1, out.size(), file), out.size());
  std::fclose(file);
  return out;
}

TEST(BlockStore, HoldsWhatOneBlockHolds) {
  constexpr std::size_t mb = 1 << 20;
  // Steps of appending, from single bytes to more than a block, ending on, before and past
  // the ends of blocks.
  const std::size_t appends[] = {1, mb - 1, 3, mb + 5, 0, mb - 4, 2 * mb, 7};
  // Overwrites (offset, size): at the start, across the end of a block, over two ends, at the
  // very end.
  struct patch {
    std::size_t offset, size;
  };
  const patch patches[] = {{0, 4}, {mb - 2, 4}, {2 * mb - 10, mb + 20}, {0, 1}};
  writer::block_store blocks;
  writer::memory_store one;
  unsigned seed = 0;
  for (std::size_t n : appends) {
    bytes data = pattern(n, ++seed);
    EXPECT_TRUE(blocks.append(data.data(), data.size()));
    EXPECT_TRUE(one.append(data.data(), data.size()));
  }
  const std::size_t total = one.bytes.size();
  ASSERT_EQ(blocks.size(), total);
  for (const patch& p : patches) {
    bytes data = pattern(p.size, ++seed);
    EXPECT_TRUE(blocks.overwrite(static_cast<std::int64_t>(p.offset), data.data(), data.size()));
    EXPECT_TRUE(one.overwrite(static_cast<std::int64_t>(p.offset), data.data(), data.size()));
  }
  bytes last = pattern(5, ++seed);
  EXPECT_TRUE(blocks.overwrite(static_cast<std::int64_t>(total - 5), last.data(), last.size()));
  EXPECT_TRUE(one.overwrite(static_cast<std::int64_t>(total - 5), last.data(), last.size()));
  EXPECT_EQ(blocks.size(), total);
  EXPECT_TRUE(written_out(blocks) == one.bytes);
}

TEST(BlockStore, EmptyWritesNothing) {
  writer::block_store store;
  EXPECT_EQ(store.size(), 0u);
  EXPECT_TRUE(written_out(store).empty());
}

}  // namespace
}  // namespace seqlist::testing
