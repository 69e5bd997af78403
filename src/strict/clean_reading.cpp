#include "strict/clean_reading.h"

#include <algorithm>
#include <bitset>

#include "strict/system_messages.h"

namespace seqlist::strict {
namespace {

constexpr int largest_quantity_bytes = 4;

// Reads events without a departure; each step returns false where one stands.
class clean_events {
 public:
  clean_events(const std::uint8_t* file, std::int64_t from, std::int64_t end, std::uint8_t running)
      : file_(file), at_(from), end_(end), running_(running) {}

  bool at_end() const { return at_ == end_; }

  // The channel message read last: its status and its data bytes, for an event that was one.
  std::uint8_t last_status() const { return last_status_; }
  const std::uint8_t* last_data() const { return file_ + last_data_at_; }
  bool ended_track() const { return ended_; }

  // One event; false where it departs from the standard or runs past the end.
  bool read_event() {
    std::uint64_t delta;
    if (!read_quantity(delta)) return false;
    if (at_ >= end_) return false;
    std::uint8_t status = file_[at_];
    if (status < 0x80) return running_ != 0 && read_running();
    ++at_;
    if (status < 0xF0) {
      running_ = status;
      running_programs_ = 0;
      return read_data(status);
    }
    if (status == 0xFF) return read_meta();
    if (status == 0xF0 || status == 0xF7) return read_exclusive(status);
    return read_system_message(status);
  }

 private:
  bool read_quantity(std::uint64_t& value) {
    value = 0;
    for (int i = 0; i < largest_quantity_bytes; ++i) {
      if (at_ >= end_) return false;
      std::uint8_t byte = file_[at_++];
      value = value << 7 | (byte & 0x7F);
      if (byte < 0x80) return true;
    }
    return false;
  }

  bool read_running() {
    if ((running_ & 0xF0) == 0xC0 && ++running_programs_ > most_running_programs) return false;
    return read_data(running_);
  }

  bool read_data(std::uint8_t status) {
    last_status_ = status;
    last_data_at_ = at_;
    int count = (status & 0xE0) == 0xC0 ? 1 : 2;
    for (int i = 0; i < count; ++i) {
      if (at_ >= end_ || file_[at_] >= 0x80) return false;
      ++at_;
    }
    return true;
  }

  // A system message stands out of place in a track, but reads in step: its data bytes are
  // known. An undefined status is not.
  bool read_system_message(std::uint8_t status) {
    int data = system_data_bytes(status);
    for (int i = 0; i < data; ++i) {
      if (at_ >= end_ || file_[at_] >= 0x80) return false;
      ++at_;
    }
    return data >= 0;
  }

  bool read_meta() {
    last_status_ = 0;
    if (at_ >= end_ || file_[at_] >= 0x80) return false;
    std::uint8_t type = file_[at_++];
    std::uint64_t length;
    if (!read_quantity(length) || static_cast<std::int64_t>(length) > end_ - at_) return false;
    at_ += static_cast<std::int64_t>(length);
    ended_ = type == 0x2F && length == 0;
    return type != 0x2F || length == 0;
  }

  bool read_exclusive(std::uint8_t status) {
    last_status_ = 0;
    std::uint64_t length;
    if (!read_quantity(length) || static_cast<std::int64_t>(length) > end_ - at_) return false;
    std::int64_t last = at_ + static_cast<std::int64_t>(length) - 1;
    for (; status == 0xF0 && at_ < last; ++at_) {
      if (file_[at_] >= 0x80) return false;
    }
    at_ = last + 1;
    return true;
  }

  const std::uint8_t* file_;
  std::int64_t at_;
  std::int64_t end_;
  std::uint8_t running_;
  int running_programs_ = 0;
  bool ended_ = false;
  std::uint8_t last_status_ = 0;
  std::int64_t last_data_at_ = 0;
};

}  // namespace

bool reads_cleanly(const std::uint8_t* file, std::int64_t from, std::int64_t end,
                   std::uint8_t running, int wanted) {
  clean_events events(file, from, end, running);
  for (int i = 0; i < wanted; ++i) {
    if (events.at_end()) return i > 0 || from == end;
    if (!events.read_event()) return false;
    if (events.ended_track()) return true;
  }
  return true;
}

// True when the events from `at` read as music: a few note-offs (or note-ons of velocity 0)
// release keys that note-ons of the same reading struck. Data read out of step take deltas and
// velocities for keys, and their note-offs release no note.
bool reads_as_music(const std::uint8_t* file, std::int64_t at, std::int64_t end,
                    std::uint8_t running) {
  constexpr int events_read = 16;
  constexpr int notes_released = 3;
  std::bitset<16 * 128> sounding;
  clean_events events(file, at, end, running);
  int released = 0;
  for (int i = 0; i < events_read && !events.at_end() && released < notes_released; ++i) {
    if (!events.read_event() || events.ended_track()) break;
    std::uint8_t status = events.last_status();
    if ((status & 0xE0) != 0x80) continue;  // neither a note-on nor a note-off
    const std::uint8_t* data = events.last_data();
    std::size_t note = std::size_t{status & 0x0Fu} * 128 + data[0];
    if ((status & 0xF0) == 0x90 && data[1] != 0) {
      sounding.set(note);
    } else {
      released += sounding.test(note);
      sounding.reset(note);
    }
  }
  return released >= notes_released;
}

// True when the event at `at` continues the running status (its delta time is followed by a
// data byte), and the events from there read cleanly.
bool continues_cleanly(const std::uint8_t* file, std::int64_t at, std::int64_t end,
                       std::uint8_t running) {
  std::int64_t status = at;
  while (status < end && status - at < largest_quantity_bytes && file[status] >= 0x80) ++status;
  ++status;
  return status < end && file[status] < 0x80 && reads_cleanly(file, at, end, running);
}

point_in_step next_point_in_step(const std::uint8_t* file, std::int64_t from, std::int64_t end,
                                 std::uint8_t running) {
  // A stretch damaged inside a run of running status ends best where the run goes on: the
  // events after it keep their channel and their time.
  constexpr std::int64_t run_resumes_within = 16;
  for (std::int64_t at = from + 1; running != 0 && at < std::min(end, from + run_resumes_within);
       ++at) {
    if (continues_cleanly(file, at, end, running) && reads_as_music(file, at, end, running)) {
      return {at, running};
    }
  }
  for (std::int64_t at = from + 1; at < end; ++at) {
    if (reads_cleanly(file, at, end, 0)) return {at, 0};
  }
  return {end, 0};
}

}  // namespace seqlist::strict
