// The steps of a merge handed from one thread to others: each call of the merge in the fields
// of its event that the music reads, not those that tell the repair how to write it, in blocks
// of a fixed size going round a few buffers, so that memory stays the same however long the
// tracks are.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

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
    write({e.offset, e.tick, e.data, static_cast<std::uint32_t>(e.size),
           static_cast<std::uint16_t>(track), e.status, e.type});
  }
  // A step read ahead already, for `track`.
  void event(std::int64_t track, merged_step s) {
    s.track = static_cast<std::uint16_t>(track);
    write(s);
  }
  void track_end(std::int64_t track, std::uint64_t tick) {
    write({0, tick, nullptr, 0, static_cast<std::uint16_t>(track), 0, 0});
  }
  // Hands over the last block, however full.
  void flush() {
    if (open_ && !block_.steps.empty()) blocks_.hand_over(std::move(block_));
    blocks_.finish_reading();
  }

 private:
  // Puts `s` in the block with a copy of its data where they do not last, handing the block
  // over when full.
  void write(const merged_step& s) {
    if (!open_) return;
    block_.steps.push_back(s);
    if (!lasting_.hold(s.data, s.size)) {
      block_.copies.emplace_back(block_.steps.size() - 1, block_.bytes.size());
      block_.bytes.insert(block_.bytes.end(), s.data, s.data + s.size);
    }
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

}  // namespace seqlist::music
