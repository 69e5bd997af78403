// Every kind seqcheck reports, in one numbering: the strict reader's kinds first, then the
// music's.
#pragma once

#include "music/music_finding.h"
#include "strict/finding.h"

namespace seqlist::check {

constexpr int check_kind_count = strict::finding_kind_count + music::music_kind_count;

inline int kind_number(strict::finding_kind kind) {
  return static_cast<int>(kind);
}
inline int kind_number(music::music_kind kind) {
  return strict::finding_kind_count + static_cast<int>(kind);
}
inline bool is_music_kind(int number) {
  return number >= strict::finding_kind_count;
}

// "track-length", "stuck-note"...
inline const char* check_kind_name(int number) {
  if (is_music_kind(number)) {
    return music::kind_name(static_cast<music::music_kind>(number - strict::finding_kind_count));
  }
  return strict::kind_name(static_cast<strict::finding_kind>(number));
}

// The music's findings are all warnings.
inline strict::severity check_kind_severity(int number) {
  if (is_music_kind(number)) return strict::severity::warning;
  return strict::kind_severity(static_cast<strict::finding_kind>(number));
}

}  // namespace seqlist::check
