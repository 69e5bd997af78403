#include "music/sounding_notes.h"

namespace seqlist::music {

const sounding_note* sounding_notes::earliest(unsigned channel, unsigned key) const {
  const std::vector<sounding_note>& notes = keys_[slot(channel, key)];
  return notes.empty() ? nullptr : &notes.front();
}

void sounding_notes::start(unsigned channel, unsigned key, const sounding_note& note) {
  keys_[slot(channel, key)].push_back(note);
  ++count_;
}

std::optional<sounding_note> sounding_notes::release(unsigned channel, unsigned key) {
  std::vector<sounding_note>& notes = keys_[slot(channel, key)];
  if (notes.empty()) return std::nullopt;
  sounding_note first = notes.front();
  notes.erase(notes.begin());
  --count_;
  return first;
}

}  // namespace seqlist::music
