// The merge of the tracks read ahead on threads of their own: the reading of each track's events,
// their order in time and the visitors' work go on side by side, handed over in blocks of steps.
// Each visitor sees the same calls in the same order as from `merge_tracks`, with the fields of
// each event that the music reads.
#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <memory>
#include <thread>
#include <vector>

#include "music/step_blocks.h"
#include "music/track_merge.h"
#include "strict/event.h"

namespace seqlist::music {

// A thread that works on blocks: however the work around it ends, the blocks stop and it is
// waited for.
class reading_thread {
 public:
  template <class work>
  reading_thread(step_blocks& blocks, work&& read) : blocks_(blocks), thread_(read) {}
  reading_thread(const reading_thread&) = delete;
  reading_thread& operator=(const reading_thread&) = delete;
  ~reading_thread() {
    if (!thread_.joinable()) return;
    blocks_.stop();
    thread_.join();
  }
  // Waits for the work to end, where it is to end by itself.
  void join() { thread_.join(); }

 private:
  step_blocks& blocks_;
  std::thread thread_;
};

// Runs `read` into `writer` on a thread of its own, keeping what it throws for `rethrow`.
class filling_thread {
 public:
  template <class work>
  filling_thread(step_blocks& blocks, std::size_t block_size, lasting_bytes lasting, work read)
      : reading_(blocks, [this, &blocks, block_size, lasting, read]() mutable {
          step_writer writer(blocks, block_size, lasting);
          try {
            read(writer);
          } catch (...) {
            failure_ = std::current_exception();
          }
          writer.flush();
        }) {}
  // Once every block is taken: the last block comes after the failure is set.
  void rethrow() const {
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  std::exception_ptr failure_;
  reading_thread reading_;
};

// The events of one track as its filling thread read them, handed out as steps in the way a
// cursor gives events: each step's data last until the next call. Where the reading failed,
// its failure is thrown after its last step, as the track's own cursor would have thrown it.
class step_cursor {
 public:
  using item = merged_step;
  step_cursor(step_blocks& blocks, const filling_thread& filling)
      : blocks_(blocks), filling_(filling) {}
  bool next(merged_step& step) {
    while (block_ == nullptr || at_ == block_->steps.size()) {
      if (block_ != nullptr) blocks_.give_back();
      block_ = blocks_.take_filled();
      at_ = 0;
      if (block_ == nullptr) {
        filling_.rethrow();
        return false;
      }
    }
    step = block_->steps[at_++];
    return true;
  }

 private:
  step_blocks& blocks_;
  const filling_thread& filling_;
  const step_block* block_ = nullptr;
  std::size_t at_ = 0;
};

// Each track read on a thread of its own, and merged on another: the tracks' reading, their
// merge and the visitor's work go on side by side.
template <class cursor>
class track_threads {
 public:
  static constexpr std::size_t most_block_size = 1024;
  static constexpr std::size_t blocks_in_flight = 4;

  // Blocks of `block_size` steps, or fewer: every track holds blocks of its own.
  track_threads(std::vector<cursor>& cursors, std::size_t block_size, lasting_bytes lasting) {
    block_size = std::min(block_size, most_block_size);
    for (std::size_t i = 0; i < cursors.size(); ++i) {
      blocks_.push_back(std::make_unique<step_blocks>(block_size, blocks_in_flight));
      filling_.push_back(std::make_unique<filling_thread>(*blocks_[i], block_size, lasting,
                                                          [&cursors, i](step_writer& writer) {
                                                            strict::event e;
                                                            while (cursors[i].next(e))
                                                              writer.event(0, e);
                                                          }));
      merged_.emplace_back(*blocks_[i], *filling_[i]);
    }
  }
  // The cursors that give each track's events from its thread.
  std::vector<step_cursor>& cursors() { return merged_; }

 private:
  std::vector<std::unique_ptr<step_blocks>> blocks_;
  std::vector<step_cursor> merged_;
  std::vector<std::unique_ptr<filling_thread>> filling_;
};

// Tracks read on threads of their own, one each, up to this many: each holds blocks of its own.
constexpr std::size_t most_track_threads = 64;

// Each call of the steps in the blocks, as `reader`, to `visit`.
template <class visitor>
void visit_steps(step_blocks& blocks, std::size_t reader, visitor& visit) {
  while (const step_block* block = blocks.take_filled(reader)) {
    for (const merged_step& step : block->steps) {
      if (step.track_end()) {
        visit.track_end(step.track, step.tick);
      } else {
        visit.event(step.track, step.event());
      }
    }
    blocks.give_back(reader);
  }
}

// A second visitor of the steps, on a thread of its own: where it fails, the blocks stop, so
// that the first does not wait for them, and its failure is kept for `join_and_rethrow`.
class visiting_thread {
 public:
  template <class visitor>
  visiting_thread(step_blocks& blocks, std::size_t reader, visitor& visit)
      : thread_(blocks, [this, &blocks, reader, &visit] {
          try {
            visit_steps(blocks, reader, visit);
          } catch (...) {
            failure_ = std::current_exception();
            blocks.stop();
          }
        }) {}
  void join_and_rethrow() {
    thread_.join();
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  std::exception_ptr failure_;
  reading_thread thread_;
};

// As `merge_tracks`, with two visitors that take every call each, `second` on a thread of its
// own, and the cursors read on another, `block_size` steps a block; where there are no more than
// `track_threads_up_to` cursors, each is read on a thread of its own. The events' data in
// `lasting` are passed on as they are.
template <class cursor, class first_visitor, class second_visitor>
void merge_tracks_ahead(std::vector<cursor>& cursors, std::size_t first_track, first_visitor& first,
                        second_visitor& second, lasting_bytes lasting,
                        std::size_t block_size = 4096,
                        std::size_t track_threads_up_to = most_track_threads) {
  constexpr std::size_t blocks_in_flight = 8;
  std::unique_ptr<track_threads<cursor>> tracks;
  if (cursors.size() <= track_threads_up_to) {
    tracks = std::make_unique<track_threads<cursor>>(cursors, block_size, lasting);
  }
  step_blocks blocks(block_size, blocks_in_flight, 2);
  filling_thread merging(blocks, block_size, lasting, [&](step_writer& writer) {
    if (tracks != nullptr) {
      merge_tracks(tracks->cursors(), first_track, writer);
    } else {
      merge_tracks(cursors, first_track, writer);
    }
  });
  {
    visiting_thread other(blocks, 1, second);
    visit_steps(blocks, 0, first);
    other.join_and_rethrow();
  }
  merging.rethrow();
}

}  // namespace seqlist::music
