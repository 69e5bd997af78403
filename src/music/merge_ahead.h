// The merge of the tracks read ahead on a thread of its own: the reading of the events and their
// order in time go on beside the visitor's work, in blocks of a fixed size handed over through a
// few buffers, so that memory stays the same however long the tracks are. The visitor sees the
// same calls in the same order as from `merge_tracks`, with the fields of each event that the
// music reads: not those that tell the repair how to write it.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "music/track_merge.h"
#include "strict/event.h"

namespace seqlist::music {

// One call of the merge, in the fields of its event that the music reads: an event of a track,
// or the end of a track at `tick`. It is smaller than the event, so that fewer bytes go from
// one thread to the other.
struct merged_step {
  std::int64_t offset;
  std::uint64_t tick;
  std::int64_t track;
  const std::uint8_t* data;
  std::size_t size;
  std::uint8_t status;
  std::uint8_t type;
  bool track_end;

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

// Bytes that last as long as the merge, such as a file's held in memory: event data inside them
// are not copied.
struct lasting_bytes {
  const std::uint8_t* begin;
  const std::uint8_t* end;
  bool hold(const strict::event& e) const { return e.data >= begin && e.data + e.size <= end; }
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

// Blocks of steps going from the reading thread to the visitor's, and back empty.
class step_blocks {
 public:
  step_blocks(std::size_t block_size, std::size_t blocks);

  // The reading side: an empty block to fill, and the filled one handed over. No block comes
  // once the visitor has stopped.
  bool take_empty(step_block& block);
  void hand_over(step_block&& block);
  void finish_reading();
  // The visitor's side: the next filled block, false after the last; the block given back.
  bool take_filled(step_block& block);
  void give_back(step_block&& block);
  // The visitor stops early (it failed): no block is taken after, and the merge runs on to its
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
    block_.steps.push_back({e.offset, e.tick, track, e.data, e.size, e.status, e.type, false});
    if (!lasting_.hold(e)) {
      block_.copies.emplace_back(block_.steps.size() - 1, block_.bytes.size());
      block_.bytes.insert(block_.bytes.end(), e.data, e.data + e.size);
    }
    hand_over_when_full();
  }
  void track_end(std::int64_t track, std::uint64_t tick) {
    if (!open_) return;
    block_.steps.push_back({0, tick, track, nullptr, 0, 0, 0, true});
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

// As `merge_tracks`, with the cursors read on another thread, `block_size` steps a block; the
// events' data in `lasting` are passed on as they are.
template <class cursor, class visitor>
void merge_tracks_ahead(std::vector<cursor>& cursors, std::size_t first_track, visitor& visit,
                        lasting_bytes lasting, std::size_t block_size = 4096) {
  constexpr std::size_t blocks_in_flight = 4;
  step_blocks blocks(block_size, blocks_in_flight);
  std::exception_ptr failure;
  reading_thread reading(blocks, [&] {
    step_writer writer(blocks, block_size, lasting);
    try {
      merge_tracks(cursors, first_track, writer);
    } catch (...) {
      failure = std::current_exception();
    }
    writer.flush();
  });
  step_block block;
  while (blocks.take_filled(block)) {
    for (const merged_step& step : block.steps) {
      if (step.track_end) {
        visit.track_end(step.track, step.tick);
      } else {
        visit.event(step.track, step.event());
      }
    }
    blocks.give_back(std::move(block));
  }
  // The last block comes after the failure is set, so it is seen here.
  if (failure) std::rethrow_exception(failure);
}

}  // namespace seqlist::music
