// The merge of the tracks read ahead on a thread of its own: the reading of the events and their
// order in time go on beside the visitor's work, in blocks of a fixed size handed over through a
// few buffers, so that memory stays the same however long the tracks are. The visitor sees the
// same calls in the same order as from `merge_tracks`, with the fields of each event that the
// music reads: not those that tell the repair how to write it.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "music/track_merge.h"
#include "strict/event.h"

namespace seqlist::music {

// One call of the merge, in the fields of its event that the music reads: an event of a track,
// or the end of a track at `tick`. It is smaller than the event, so that fewer bytes go from
// one thread to the other: a track's data, and so an event's, hold less than 4 GiB where the
// tracks are read ahead, and a file holds fewer than 65536 tracks.
struct merged_step {
  std::int64_t offset;
  std::uint64_t tick;
  const std::uint8_t* data;
  std::uint32_t size;
  std::uint16_t track;
  std::uint8_t status;  // 0 for the end of a track
  std::uint8_t type;

  bool track_end() const { return status == 0; }
  strict::event event() const {
    strict::event e;
    e.offset = offset;
    e.tick = tick;
    e.status = status;
    e.type = type;
    e.data = data;
    e.size = size;
    return e;
  }
};

static_assert(sizeof(merged_step) == 32, "a step fills half a cache line");

// Bytes that last as long as the merge, such as a file's held in memory: event data inside them
// are not copied.
struct lasting_bytes {
  const std::uint8_t* begin;
  const std::uint8_t* end;
  bool hold(const std::uint8_t* data, std::size_t size) const {
    return size == 0 || (data >= begin && data + size <= end);
  }
};

// Steps with copies of the data bytes that do not last: a reader's own copy of an event's
// data lasts only to its next event. The steps of the copies point into `bytes` once the block
// is handed over, when `bytes` moves no more.
struct step_block {
  std::vector<merged_step> steps;
  std::vector<std::uint8_t> bytes;
  std::vector<std::pair<std::size_t, std::size_t>> copies;  // a step, and where its data stand
  void point_to_copies() {
    for (auto [step, at] : copies) steps[step].data = bytes.data() + at;
  }
};

// Blocks of steps going from the reading thread to the visitors', each of which reads every
// block, and back empty once all have.
class step_blocks {
 public:
  step_blocks(std::size_t block_size, std::size_t blocks, std::size_t readers = 1);

  // The reading side: an empty block to fill, and the filled one handed over. No block comes
  // once a visitor has stopped.
  bool take_empty(step_block& block);
  void hand_over(step_block&& block);
  void finish_reading();
  // A visitor's side: its next filled block, null after the last or once a visitor has
  // stopped; the block given back when read. It stays where it is until every visitor has.
  const step_block* take_filled(std::size_t reader = 0);
  void give_back(std::size_t reader = 0);
  // A visitor stops early (it failed): no block is taken after, and the merge runs on to its
  // end keeping nothing.
  void stop();

 private:
  // Makes a change under the lock, then wakes the other side.
  template <class making>
  void change(making make) {
    {
      std::lock_guard<std::mutex> hold(lock_);
      make();
    }
    changed_.notify_all();
  }

  std::mutex lock_;
  std::condition_variable changed_;
  std::deque<step_block> empty_;
  std::deque<step_block> filled_;
  std::size_t first_filled_ = 0;   // the number of filled_'s first block, counted from 0
  std::vector<std::size_t> next_;  // the number of the block each visitor reads next
  bool read_all_ = false;
  bool stopped_ = false;
};

// A merge visitor that puts each call in a block, handing blocks over as they fill.
class step_writer {
 public:
  step_writer(step_blocks& blocks, std::size_t block_size, lasting_bytes lasting)
      : blocks_(blocks), block_size_(block_size), lasting_(lasting) {
    open_ = blocks_.take_empty(block_);
  }
  void event(std::int64_t track, const strict::event& e) {
    if (!open_) return;
    block_.steps.push_back({e.offset, e.tick, e.data, static_cast<std::uint32_t>(e.size),
                            static_cast<std::uint16_t>(track), e.status, e.type});
    if (!lasting_.hold(e.data, e.size)) {
      block_.copies.emplace_back(block_.steps.size() - 1, block_.bytes.size());
      block_.bytes.insert(block_.bytes.end(), e.data, e.data + e.size);
    }
    hand_over_when_full();
  }
  // A step read ahead already, for `track`.
  void event(std::int64_t track, const merged_step& s) {
    if (!open_) return;
    block_.steps.push_back(s);
    block_.steps.back().track = static_cast<std::uint16_t>(track);
    if (!lasting_.hold(s.data, s.size)) {
      block_.copies.emplace_back(block_.steps.size() - 1, block_.bytes.size());
      block_.bytes.insert(block_.bytes.end(), s.data, s.data + s.size);
    }
    hand_over_when_full();
  }
  void track_end(std::int64_t track, std::uint64_t tick) {
    if (!open_) return;
    block_.steps.push_back({0, tick, nullptr, 0, static_cast<std::uint16_t>(track), 0, 0});
    hand_over_when_full();
  }
  // Hands over the last block, however full.
  void flush() {
    if (open_ && !block_.steps.empty()) blocks_.hand_over(std::move(block_));
    blocks_.finish_reading();
  }

 private:
  void hand_over_when_full() {
    if (block_.steps.size() < block_size_) return;
    blocks_.hand_over(std::move(block_));
    open_ = blocks_.take_empty(block_);
  }

  step_blocks& blocks_;
  std::size_t block_size_;
  lasting_bytes lasting_;
  step_block block_;
  bool open_ = false;
};

// Stops the reading thread and waits for it, however the visitor's work ends.
class reading_thread {
 public:
  template <class work>
  reading_thread(step_blocks& blocks, work&& read) : blocks_(blocks), thread_(read) {}
  reading_thread(const reading_thread&) = delete;
  reading_thread& operator=(const reading_thread&) = delete;
  ~reading_thread() {
    blocks_.stop();
    thread_.join();
  }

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
// that the first does not wait for them, and its failure is kept for `rethrow`.
class visiting_thread {
 public:
  template <class visitor>
  visiting_thread(step_blocks& blocks, std::size_t reader, visitor& visit)
      : blocks_(blocks), thread_([this, &blocks, reader, &visit] {
          try {
            visit_steps(blocks, reader, visit);
          } catch (...) {
            failure_ = std::current_exception();
            blocks.stop();
          }
        }) {}
  visiting_thread(const visiting_thread&) = delete;
  visiting_thread& operator=(const visiting_thread&) = delete;
  ~visiting_thread() {
    if (!thread_.joinable()) return;
    blocks_.stop();
    thread_.join();
  }
  void join_and_rethrow() {
    thread_.join();
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  step_blocks& blocks_;
  std::exception_ptr failure_;
  std::thread thread_;
};

// The merge of `cursors` on a thread of its own into blocks for `readers` visitors, which
// `visit(blocks)` visits; where there are no more than `track_threads_up_to` cursors, each is
// read on a thread of its own.
template <class cursor, class visiting>
void merge_into_blocks(std::vector<cursor>& cursors, std::size_t first_track, lasting_bytes lasting,
                       std::size_t block_size, std::size_t track_threads_up_to, std::size_t readers,
                       visiting visit) {
  constexpr std::size_t blocks_in_flight = 8;
  std::unique_ptr<track_threads<cursor>> tracks;
  if (cursors.size() <= track_threads_up_to) {
    tracks = std::make_unique<track_threads<cursor>>(cursors, block_size, lasting);
  }
  step_blocks blocks(block_size, blocks_in_flight, readers);
  filling_thread merging(blocks, block_size, lasting, [&](step_writer& writer) {
    if (tracks != nullptr) {
      merge_tracks(tracks->cursors(), first_track, writer);
    } else {
      merge_tracks(cursors, first_track, writer);
    }
  });
  visit(blocks);
  merging.rethrow();
}

// As `merge_tracks`, with the cursors read on another thread, `block_size` steps a block, and
// where there are no more than `track_threads_up_to` cursors, each read on a thread of its own;
// the events' data in `lasting` are passed on as they are.
template <class cursor, class visitor>
void merge_tracks_ahead(std::vector<cursor>& cursors, std::size_t first_track, visitor& visit,
                        lasting_bytes lasting, std::size_t block_size = 4096,
                        std::size_t track_threads_up_to = most_track_threads) {
  merge_into_blocks(cursors, first_track, lasting, block_size, track_threads_up_to, 1,
                    [&](step_blocks& blocks) { visit_steps(blocks, 0, visit); });
}

// The same with two visitors that take every call each, `second` on a thread of its own.
template <class cursor, class first_visitor, class second_visitor>
void merge_tracks_ahead_to_both(std::vector<cursor>& cursors, std::size_t first_track,
                                first_visitor& first, second_visitor& second, lasting_bytes lasting,
                                std::size_t block_size = 4096,
                                std::size_t track_threads_up_to = most_track_threads) {
  merge_into_blocks(cursors, first_track, lasting, block_size, track_threads_up_to, 2,
                    [&](step_blocks& blocks) {
                      visiting_thread other(blocks, 1, second);
                      visit_steps(blocks, 0, first);
                      other.join_and_rethrow();
                    });
}

}  // namespace seqlist::music
