#include "strict/clean_reading.h"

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
  bool ended_track() const { return ended_; }

  // One event; false where it departs from the standard or runs past the end.
  bool read_event() {
    std::uint64_t delta;
    if (!read_quantity(delta)) return false;
    if (at_ >= end_) return false;
    std::uint8_t status = file_[at_];
    if (status < 0x80) return running_ != 0 && read_data(running_);
    ++at_;
    if (status < 0xF0) {
      running_ = status;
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

  bool read_data(std::uint8_t status) {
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
    if (at_ >= end_ || file_[at_] >= 0x80) return false;
    std::uint8_t type = file_[at_++];
    std::uint64_t length;
    if (!read_quantity(length) || static_cast<std::int64_t>(length) > end_ - at_) return false;
    at_ += static_cast<std::int64_t>(length);
    ended_ = type == 0x2F && length == 0;
    return type != 0x2F || length == 0;
  }

  bool read_exclusive(std::uint8_t status) {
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
  bool ended_ = false;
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

std::int64_t next_point_in_step(const std::uint8_t* file, std::int64_t from, std::int64_t end) {
  for (std::int64_t at = from + 1; at < end; ++at) {
    if (reads_cleanly(file, at, end, 0)) return at;
  }
  return end;
}

}  // namespace seqlist::strict
