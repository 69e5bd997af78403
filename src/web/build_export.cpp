// build() and lineSpans(): seqbuild's rebuild of a listing held in memory.
#include <emscripten.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "rebuild/rebuild.h"
#include "rebuild/standard_rebuild.h"
#include "scan/byte_input.h"
#include "web/line_spans.h"
#include "web/listing_events.h"
#include "web/module_state.h"
#include "writer/midi_writer.h"

namespace seqlist::web {
namespace {

// What the result holds when the rebuild refuses the listing: the line and message that
// seqbuild prints. Returns the status of a refused listing.
int refused(const rebuild::rebuild_error& error, call_result& result) {
  result.error_line = error.line;
  result.bytes = error.message;
  return 1;
}

// `seqbuild --standard`: the listing rebuilt and repaired into a Standard MIDI File.
void build_standard(const std::uint8_t* listing, std::size_t size, writer::midi_store& store) {
  rebuild::rebuild_standard(
      [listing, size] { return std::make_unique<memory_source>(listing, size); }, store);
}

}  // namespace
}  // namespace seqlist::web

extern "C" {

// Rebuilds the file that the `size` bytes of listing at `data` show, as seqbuild does with
// --keep-lengths when `keep_lengths` and with --standard when `standard`, into the result.
// Returns 0, or 1 for a listing that seqbuild refuses, whose line and message the result holds.
EMSCRIPTEN_KEEPALIVE int seqlist_build(const std::uint8_t* data, std::size_t size, int keep_lengths,
                                       int standard) {
  using namespace seqlist;
  web::call_result& result = web::fresh_result();
  writer::memory_store store;
  try {
    if (standard) {
      web::build_standard(data, size, store);
    } else {
      memory_source listing(data, size);
      rebuild::rebuild_listing(listing, store, rebuild::rebuild_options{keep_lengths != 0});
    }
  } catch (const rebuild::rebuild_error& error) {
    return web::refused(error, result);
  }
  result.bytes.assign(store.bytes.begin(), store.bytes.end());
  return 0;
}

// The span of the rebuilt file that each line of the listing writes, as two doubles a line
// (see line_start_recorder::spans) in the result; returns like seqlist_build.
EMSCRIPTEN_KEEPALIVE int seqlist_line_spans(const std::uint8_t* data, std::size_t size,
                                            int keep_lengths) {
  using namespace seqlist;
  web::call_result& result = web::fresh_result();
  try {
    web::rebuilt_listing listing(data, size, keep_lengths != 0);
    std::vector<double> spans = listing.lines.spans(
        listing.line_count(), static_cast<std::int64_t>(listing.store.bytes.size()));
    result.bytes.resize(spans.size() * sizeof(double));
    if (!spans.empty()) std::memcpy(result.bytes.data(), spans.data(), result.bytes.size());
  } catch (const rebuild::rebuild_error& error) {
    return web::refused(error, result);
  }
  return 0;
}

}  // extern "C"
