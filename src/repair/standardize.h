// The repair: reads a MIDI file, bare or in a RIFF wrapper, as strict readers read it, and
// writes it as a Standard MIDI File that every reader opens, reporting each change.
#pragma once

#include "scan/byte_input.h"
#include "strict/finding.h"
#include "writer/midi_writer.h"

namespace seqlist::repair {

using strict::finding;
using strict::finding_kind;
using strict::finding_sink;

// Reads the file from `in`, writes its standard form to `out` (flushed) and reports every
// change to `changes`, each with its offset in the input (those of the header come last). A
// standard file is written back byte for byte with no report, and its standard form is standard.
// Raises writer::store_failure when the store refuses bytes, and fails like the source otherwise:
// a failing source is read as the end of the file.
struct standardize_options {
  // The header's track count is known only by its low byte, as from a listing, which shows no
  // more: a count that agrees with the tracks in its low byte is no change.
  bool count_low_byte_only = false;
  // Runs of plain channel events are copied straight from the input's buffer. Off, every event
  // takes the general reading, which must write the same: the tests compare the two.
  bool copy_runs = true;
};
void standardize(byte_source& in, writer::midi_writer& out, finding_sink& changes,
                 standardize_options options = {});

// A store that keeps nothing, for a check that only wants the findings.
class discard_store final : public writer::midi_store {
 public:
  bool append(const std::uint8_t*, std::size_t) override { return true; }
  bool overwrite(std::int64_t, const std::uint8_t*, std::size_t) override { return true; }
};

// A sink that keeps no change, for a repair whose changes are known already or not wanted.
class discard_changes final : public finding_sink {
 public:
  void add(finding) override {}
};

}  // namespace seqlist::repair
