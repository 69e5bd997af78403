/*
 * Gives a music_kind its name by using the enum's value as an index; a name left out would leave a
 * null at the table's end.
 */
#include "music/music_finding.h"

namespace seqlist::music {

const char* kind_name(music_kind kind) {
  // In the order of music_kind.
  static const char* const names[music_kind_count] = {
      "stuck-note",        "overlapping-note", "polyphony",    "reset-wait",
      "exclusive-spacing", "wire-late",        "other-module", "silent-channel",
  };
  return names[static_cast<int>(kind)];
}

}  // namespace seqlist::music
