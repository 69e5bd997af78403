/*
 * Keeps a queue for each channel and key: a start goes to the back, a release takes from the
 * front.
 */
#include "music/sounding_notes.h"

namespace seqlist::music {

const sounding_note* sounding_notes::earliest(unsigned channel, unsigned key) const {
  const key_notes& notes = keys_[slot(channel, key)];
  // The pointer holds only until the key's notes change, since a start may move the vector.
  return notes.empty() ? nullptr : &notes.notes[notes.first];
}

void sounding_notes::start(unsigned channel, unsigned key, const sounding_note& note) {
  keys_[slot(channel, key)].notes.push_back(note);
  ++count_;
}

std::optional<sounding_note> sounding_notes::release(unsigned channel, unsigned key) {
  key_notes& notes = keys_[slot(channel, key)];
  if (notes.empty()) return std::nullopt;
  sounding_note first = notes.notes[notes.first++];
  // Erasing waits until none sounds, so that a release shifts no other notes.
  if (notes.empty()) notes.drop_released();
  --count_;
  return first;
}

}  // namespace seqlist::music
