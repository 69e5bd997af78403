// check(), info() and repair(): seqcheck's findings and file record for a file held in memory,
// and its repair.
#include <emscripten.h>

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

#include "check/check_file.h"
#include "check/finding_report.h"
#include "music/targets.h"
#include "repair/standardize.h"
#include "scan/byte_input.h"
#include "web/module_state.h"
#include "writer/midi_writer.h"

extern "C" {

// The findings of `seqcheck --json [--music] [--target TARGET] NAME` for the `size` bytes at
// `data`, NAME being the `name_size` bytes at `name` and TARGET the `target_size` bytes at
// `target` (none when 0): one JSON line each, of type "finding", into the result. Returns how
// many there are, or -1 for a target that seqcheck does not know.
EMSCRIPTEN_KEEPALIVE long seqlist_check(const std::uint8_t* data, std::size_t size,
                                        const char* name, std::size_t name_size, int music,
                                        const char* target, std::size_t target_size) {
  using namespace seqlist;
  web::call_result& result = web::fresh_result();
  std::string file_name(name, name_size);
  check::check_options options;
  options.music.music = music != 0 || target_size > 0;
  if (target_size > 0) {
    options.music.module = music::find_target(std::string(target, target_size));
    if (options.music.module == nullptr) {
      result.bytes = "unknown module " + std::string(target, target_size) +
                     "; known: " + music::target_names();
      return -1;
    }
  }
  std::mutex listing_lock;
  check::file_report report = check::check_bytes(data, size, file_name, options, listing_lock);
  for (const check::located_finding& found : report.findings) {
    result.bytes += check::finding_json("finding", file_name, found);
  }
  return static_cast<long>(report.findings.size());
}

// The record of type "file" that `seqcheck --json -` writes for the `size` bytes at `data`, with
// the music's module, duration, notes, polyphony and tempos, into the result.
EMSCRIPTEN_KEEPALIVE void seqlist_info(const std::uint8_t* data, std::size_t size) {
  using namespace seqlist;
  web::call_result& result = web::fresh_result();
  check::check_options options;
  options.file_music = true;
  std::mutex listing_lock;
  check::file_report report = check::check_bytes(data, size, "-", options, listing_lock);
  result.bytes = check::file_json("-", report);
}

// The names of the modules a check can target, separated by ", ", into the result.
EMSCRIPTEN_KEEPALIVE void seqlist_targets() {
  seqlist::web::fresh_result().bytes = seqlist::music::target_names();
}

// The `size` bytes at `data` as a Standard MIDI File, as `seqcheck --repair` writes them, into
// the result.
EMSCRIPTEN_KEEPALIVE void seqlist_repair(const std::uint8_t* data, std::size_t size) {
  using namespace seqlist;
  web::call_result& result = web::fresh_result();
  writer::memory_store store;
  writer::midi_writer writer(store);
  repair::discard_changes changes;  // check() reports them
  memory_source in(data, size);
  repair::standardize(in, writer, changes);
  result.bytes.assign(store.bytes.begin(), store.bytes.end());
}

}  // extern "C"
