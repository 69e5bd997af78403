#include "music/note_text.h"

#include <string_view>

#include "tables/note_tables.h"

namespace seqlist::music {

std::string key_text(unsigned key) {
  std::string_view name = note_names[key % 12];
  if (name.back() == ' ') name.remove_suffix(1);
  int octave = static_cast<int>(key / 12) - 1;
  return std::string(name) + std::to_string(octave) + " (key " + std::to_string(key) + ")";
}

std::string channel_text(unsigned channel) {
  return "ch=" + std::to_string(channel);
}

std::string program_text(unsigned program) {
  // A row is "GM NAME", "LA NAME" and "PCM NAME" side by side, each padded with blanks.
  std::string_view row = program_rows[program & 0x7F];
  std::string_view name = row.substr(3, row.find(" LA ") - 3);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return std::string(name);
}

}  // namespace seqlist::music
