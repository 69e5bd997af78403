// The notes that sound at a point of the song, by channel and key, each with the track and
// tick of its note-on. A note-off releases the earliest sounding note of its channel and key,
// whichever track it is in.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace seqlist::music {

struct sounding_note {
  std::int64_t track;
  std::uint64_t tick;
  std::int64_t offset;
  int program;  // of its channel at its note-on; -1 where none was set
};

class sounding_notes {
 public:
  // The earliest note sounding on `channel` and `key`, if any.
  const sounding_note* earliest(unsigned channel, unsigned key) const {
    const key_notes& notes = keys_[slot(channel, key)];
    return notes.empty() ? nullptr : &notes.notes[notes.first];
  }
  void start(unsigned channel, unsigned key, const sounding_note& note) {
    keys_[slot(channel, key)].notes.push_back(note);
    ++count_;
  }
  // Releases the earliest note of `channel` and `key`; none when none sounds.
  std::optional<sounding_note> release(unsigned channel, unsigned key) {
    key_notes& notes = keys_[slot(channel, key)];
    if (notes.empty()) return std::nullopt;
    sounding_note first = notes.notes[notes.first++];
    if (notes.empty()) notes.drop_released();
    --count_;
    return first;
  }
  // Releases every note of `track`, calling each(channel, key, note) in the order of channel
  // and key.
  template <class each_note>
  void release_track(std::int64_t track, each_note each);

 private:
  // The notes of one channel and key, in the order they started, from `first` on: those
  // before it are released, and go when the last is.
  struct key_notes {
    std::vector<sounding_note> notes;
    std::size_t first = 0;
    bool empty() const { return first == notes.size(); }
    void drop_released() {
      notes.erase(notes.begin(), notes.begin() + static_cast<std::ptrdiff_t>(first));
      first = 0;
    }
  };
  static std::size_t slot(unsigned channel, unsigned key) {
    return (channel & 15) * 128 + (key & 127);
  }

  std::array<key_notes, 16 * 128> keys_;
  std::size_t count_ = 0;
};

template <class each_note>
void sounding_notes::release_track(std::int64_t track, each_note each) {
  if (count_ == 0) return;
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    keys_[i].drop_released();
    std::vector<sounding_note>& notes = keys_[i].notes;
    for (std::size_t n = 0; n < notes.size();) {
      if (notes[n].track != track) {
        ++n;
        continue;
      }
      each(static_cast<unsigned>(i / 128), static_cast<unsigned>(i % 128), notes[n]);
      notes.erase(notes.begin() + static_cast<std::ptrdiff_t>(n));
      --count_;
    }
  }
}

}  // namespace seqlist::music
