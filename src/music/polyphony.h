// The notes that sound at once, tick by tick: at one tick the note-offs come before the
// note-ons, and a note that starts and ends at one tick, like a rhythm-channel note, counts at
// that tick only. Over a limit, each stretch is reported with its most notes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace seqlist::music {

struct polyphony_stretch {
  std::uint64_t begin;  // the first tick over the limit
  std::uint64_t end;    // the tick where the count falls back to the limit or under
  std::size_t most;     // notes at once at its height
  std::int64_t track;   // of the last note-on at its first tick
  std::int64_t offset;  // of that note-on
};

class stretch_listener {
 public:
  virtual ~stretch_listener() = default;
  virtual void over_limit(const polyphony_stretch& stretch) = 0;
};

class polyphony_count {
 public:
  // With a limit above 0, stretches over it go to `listener`.
  explicit polyphony_count(std::size_t limit = 0, stretch_listener* listener = nullptr)
      : limit_(limit), listener_(listener) {}

  // Moves to `tick`, which is never before the last one, closing the ticks before it.
  void at(std::uint64_t tick) {
    if (tick == tick_) return;
    close_tick();
    tick_ = tick;
  }
  void note_on(std::int64_t track, std::int64_t offset) {
    ++sounding_;
    last_track_ = track;
    last_offset_ = offset;
  }
  // A note that had sounded ends; `same_tick` when it began at this very tick.
  void note_off(bool same_tick) {
    if (sounding_ > 0) --sounding_;
    if (same_tick) ++transient_;
  }
  // A note that sounds at its own tick only.
  void hit(std::int64_t track, std::int64_t offset) {
    ++transient_;
    last_track_ = track;
    last_offset_ = offset;
  }
  // Closes the last tick: the song is over.
  void finish();
  std::size_t peak() const { return peak_; }

 private:
  void close_tick();

  std::size_t limit_;
  stretch_listener* listener_;
  std::uint64_t tick_ = 0;
  std::size_t sounding_ = 0;   // notes that go on sounding after this tick
  std::size_t transient_ = 0;  // notes that sound at this tick only
  std::size_t peak_ = 0;
  std::int64_t last_track_ = 0, last_offset_ = 0;
  bool open_ = false;
  polyphony_stretch stretch_{};
};

}  // namespace seqlist::music
