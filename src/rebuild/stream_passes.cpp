/*
 * Hands out a fresh source for each pass, either by rewinding the one shared stream, so that an
 * earlier source must be done with by then, or by replaying the copy in memory.
 */
#include "rebuild/stream_passes.h"

namespace seqlist::rebuild {

std::unique_ptr<byte_source> stream_passes::from_start() {
  bool first = first_;
  first_ = false;
  if (seekable_) {
    if (!first) std::fsetpos(stream_, &start_);
    return std::make_unique<file_source>(stream_);
  }
  if (first) copy_whole_stream();
  return std::make_unique<memory_source>(copy_.data(), copy_.size());
}

void stream_passes::copy_whole_stream() {
  std::uint8_t block[1 << 16];
  for (std::size_t got; (got = std::fread(block, 1, sizeof block, stream_)) > 0;) {
    copy_.insert(copy_.end(), block, block + got);
  }
}

}  // namespace seqlist::rebuild
