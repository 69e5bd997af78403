/*
 * Runs seqcheck on given input through the shared scratch files, and builds the small MIDI files
 * its tests feed it.
 */
#include "support/run_seqcheck.h"

#include <filesystem>

#include "support/spawn.h"

namespace seqlist::testing {
namespace {

const std::string& seqcheck_binary() {
  // Resolved once to an absolute path, because the child starts in the scratch directory, where a
  // relative path would not lead to the program.
  static const std::string path =
      std::filesystem::absolute(SEQCHECK_BINARY).make_preferred().string();
  return path;
}

// The second event, after 0x60 ticks, has no status byte: it reuses 0x90, and its velocity of 0
// ends the note.
const bytes note_on_off{0x00, 0x90, 0x3C, 0x40, 0x60, 0x3C, 0x00};
const bytes end_of_track{0x00, 0xFF, 0x2F, 0x00};

}  // namespace

command_result run_seqcheck(const std::vector<std::string>& args, const bytes& input) {
  std::string in_path = write_scratch_file("stdin", input);
  std::string out_path = scratch_dir() + "/stdout";
  std::string err_path = scratch_dir() + "/stderr";
  int status = run_to_files(seqcheck_binary(), args, scratch_dir(), in_path, out_path, err_path);
  return {read_file(out_path), read_file(err_path), status};
}

namespace check_files {

bytes standard() {
  return midi_file({concat({note_on_off, end_of_track})});
}

bytes running_status_after_meta() {
  // The last event, 3C 00 after the delta 60, relies on the 0x90 from before the meta event FF 01
  // 01 41.
  const bytes events{0x00, 0x90, 0x3C, 0x40, 0x00, 0xFF, 0x01, 0x01, 0x41, 0x60, 0x3C, 0x00};
  return midi_file({concat({events, end_of_track})});
}

bytes long_last_track() {
  bytes track = concat({note_on_off, end_of_track});
  // The header takes 14 bytes and the first chunk 8 + 11, which puts the second chunk at offset
  // 33.
  return concat({header_chunk(2), track_chunk(track), track_claiming(256, track)});
}

}  // namespace check_files
}  // namespace seqlist::testing
