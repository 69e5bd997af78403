// The tone generators that a file can be checked for, with what each plays: its voices, the
// families of messages it reads, and the channels its default setup plays.
#pragma once

#include <cstdint>
#include <string>

namespace seqlist::music {

struct target {
  const char* name;        // as --target takes it: "sc-55"
  const char* model;       // as its maker names it: "SC-55"
  unsigned voices;         // notes (MT-32: partials) that sound at once
  const char* voice_word;  // "voices", "partials"
  unsigned families;       // the families of messages it reads (a set of family bits)
  // The reset messages it reads, whose end it must wait for.
  unsigned resets;
  bool spaces_exclusives;  // needs 40 ms between exclusive messages
  std::uint16_t channels;  // the channels its default setup plays, as bits (ch=0 lowest)
};

// The target named `name`, or none.
const target* find_target(const std::string& name);

// The names, in the table's order, separated by ", ".
std::string target_names();

}  // namespace seqlist::music
