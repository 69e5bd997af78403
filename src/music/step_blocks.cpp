/*
 * Sends blocks round between one filling thread and its readers under a single lock. Filled blocks
 * are numbered in the order they are handed over, and each reader keeps the number of its next
 * one.
 */
#include "music/step_blocks.h"

#include <algorithm>

namespace seqlist::music {

step_blocks::step_blocks(std::size_t block_size, std::size_t blocks, std::size_t readers)
    : next_(readers, 0) {
  for (std::size_t i = 0; i < blocks; ++i) {
    empty_.emplace_back();
    empty_.back().steps.reserve(block_size);
  }
}

bool step_blocks::take_empty(step_block& block) {
  std::unique_lock<std::mutex> hold(lock_);
  changed_.wait(hold, [this] { return stopped_ || !empty_.empty(); });
  if (stopped_) return false;
  block = std::move(empty_.front());
  empty_.pop_front();
  // Clearing keeps the capacity, so a buffer that comes round again seldom allocates.
  block.steps.clear();
  block.bytes.clear();
  block.copies.clear();
  return true;
}

void step_blocks::hand_over(step_block&& block) {
  // Moving the block keeps the buffer of its bytes, so pointers set here still hold in the queue.
  block.point_to_copies();
  change([&] { filled_.push_back(std::move(block)); });
}

void step_blocks::finish_reading() {
  change([&] { read_all_ = true; });
}

const step_block* step_blocks::take_filled(std::size_t reader) {
  std::unique_lock<std::mutex> hold(lock_);
  // With first_filled_ at 5, a reader whose next block is 7 finds it at index 2.
  auto waiting = [this, reader] { return next_[reader] - first_filled_; };
  changed_.wait(hold, [&] { return waiting() < filled_.size() || read_all_ || stopped_; });
  if (stopped_ || waiting() >= filled_.size()) return nullptr;
  // Blocks pushed behind it leave it where it stands.
  return &filled_[waiting()];
}

void step_blocks::give_back(std::size_t reader) {
  change([&] {
    ++next_[reader];
    // The slowest reader decides: with readers at 4 and 6, only blocks below 4 go back to be
    // filled.
    std::size_t all_read = *std::min_element(next_.begin(), next_.end());
    while (first_filled_ < all_read) {
      empty_.push_back(std::move(filled_.front()));
      filled_.pop_front();
      ++first_filled_;
    }
  });
}

void step_blocks::stop() {
  change([&] { stopped_ = true; });
}

}  // namespace seqlist::music
