/*
 * Passes blocks of steps between threads through two queues under one lock: a writer takes an
 * empty block and hands it over filled, a reader takes it and gives it back. The number of blocks
 * is fixed at construction, so a writer that runs ahead waits for a reader.
 */
#include "music/merge_ahead.h"

namespace seqlist::music {

step_blocks::step_blocks(std::size_t block_size, std::size_t blocks) {
  for (std::size_t i = 0; i < blocks; ++i) {
    empty_.emplace_back();
    empty_.back().steps.reserve(block_size);
  }
}

bool step_blocks::take_empty(step_block& block) {
  std::unique_lock<std::mutex> hold(lock_);
  changed_.wait(hold, [this] { return stopped_ || !empty_.empty(); });
  // A stop wins even where empty blocks remain.
  if (stopped_) return false;
  block = std::move(empty_.front());
  empty_.pop_front();
  block.steps.clear();
  block.bytes.clear();
  block.copies.clear();
  return true;
}

void step_blocks::hand_over(step_block&& block) {
  block.point_to_copies();
  change([&] { filled_.push_back(std::move(block)); });
}

void step_blocks::finish_reading() {
  change([&] { read_all_ = true; });
}

bool step_blocks::take_filled(step_block& block) {
  std::unique_lock<std::mutex> hold(lock_);
  // Blocks already queued are still delivered after finish_reading; false comes only once they run
  // out. A stop alone does not end this wait.
  changed_.wait(hold, [this] { return !filled_.empty() || read_all_; });
  if (filled_.empty()) return false;
  block = std::move(filled_.front());
  filled_.pop_front();
  return true;
}

void step_blocks::give_back(step_block&& block) {
  change([&] { empty_.push_back(std::move(block)); });
}

void step_blocks::stop() {
  change([&] { stopped_ = true; });
}

}  // namespace seqlist::music
