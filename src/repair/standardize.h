// The repair: reads a MIDI file, bare or in a RIFF wrapper, as strict readers read it, and
// writes it as a Standard MIDI File that every reader opens, keeping all of its music that the
// file still holds, and reporting each change.
#pragma once

#include <cstdint>
#include <string>

#include "scan/byte_input.h"
#include "strict/file_reading.h"
#include "strict/finding.h"
#include "writer/midi_writer.h"

namespace seqlist::repair {

using strict::finding;
using strict::finding_kind;
using strict::finding_sink;

struct standardize_options {
  strict::reading_options reading;
  // Runs of plain channel events are copied straight from the input. Off, every event takes
  // the general reading, which must write the same: the tests compare the two.
  bool copy_runs = true;
};

// What a repair wrote.
struct repair_outcome {
  std::string unreadable;     // why nothing was written: the bytes are no MIDI file
  std::int64_t tracks = 0;    // track chunks written
  std::int64_t notes = 0;     // note-ons written, of a velocity above 0
  std::int64_t counted = -1;  // the tracks the file's header counts; -1 without a header
};

// Reads the file's `size` bytes at `data`, writes its standard form to `out` (flushed) and
// reports every change to `changes`, each with its offset in the input. A standard file is
// written back byte for byte with no report. Bytes that are no MIDI file write nothing.
// Raises writer::store_failure when the store refuses bytes.
repair_outcome standardize(const std::uint8_t* data, std::int64_t size, writer::midi_writer& out,
                           finding_sink& changes, standardize_options options = {});
// Writes the standard form of a file read already; its bytes are still held.
repair_outcome write_standard(const strict::file_reading& file, writer::midi_writer& out,
                              bool copy_runs = true);
// The same from a source, read whole; a failing source is read as the end of the file.
repair_outcome standardize(byte_source& in, writer::midi_writer& out, finding_sink& changes,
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
