/*
 * Keeps the bytes as one run cut into equal blocks: an offset divided by block_size picks the
 * block and the remainder the place in it, so each copy stops at a block's end.
 */
#include "writer/block_store.h"

#include <algorithm>
#include <cstring>

namespace seqlist::writer {

bool block_store::append(const std::uint8_t* data, std::size_t n) {
  while (n > 0) {
    std::size_t used = size_ % block_size;
    if (used == 0 && size_ / block_size == blocks_.size()) {
      blocks_.emplace_back(new std::uint8_t[block_size]);
    }
    std::size_t step = std::min(n, block_size - used);
    std::memcpy(blocks_[size_ / block_size].get() + used, data, step);
    size_ += step;
    data += step;
    n -= step;
  }
  return true;
}

// The range must already be stored, since no block is added here.
bool block_store::overwrite(std::int64_t offset, const std::uint8_t* data, std::size_t n) {
  auto at = static_cast<std::size_t>(offset);
  while (n > 0) {
    std::size_t within = at % block_size;
    std::size_t step = std::min(n, block_size - within);
    std::memcpy(blocks_[at / block_size].get() + within, data, step);
    at += step;
    data += step;
    n -= step;
  }
  return true;
}

bool block_store::write_to(std::FILE* out) const {
  for (std::size_t i = 0; i < blocks_.size(); ++i) {
    // Every block but the last is full and none is empty, so the subtraction cannot wrap.
    std::size_t n = std::min(block_size, size_ - i * block_size);
    if (std::fwrite(blocks_[i].get(), 1, n, out) != n) return false;
  }
  return true;
}

}  // namespace seqlist::writer
