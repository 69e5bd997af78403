// The rebuild's fuzz target. Each input is taken two ways: as a listing, which the rebuild must
// read or refuse without a fault in both length modes; and as a MIDI file, whose listing in
// either time mode, once rebuilt with the lengths kept, must list exactly as before.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "rebuild/rebuild.h"
#include "scan/byte_input.h"
#include "scan/listing.h"
#include "scan/output_sink.h"

namespace {

std::string list_bytes(const std::uint8_t* data, std::size_t size, int total_mode) {
  seqlist::memory_source source(data, size);
  seqlist::byte_input in(source);
  seqlist::string_writer writer;
  seqlist::output_sink sink(writer);
  seqlist::list_file(in, sink, total_mode);
  return std::move(writer.text);
}

// The rebuilt file, or false when the listing was refused.
bool rebuild_bytes(const std::string& listing, bool keep_lengths, std::vector<std::uint8_t>& file) {
  seqlist::memory_source source(reinterpret_cast<const std::uint8_t*>(listing.data()),
                                listing.size());
  seqlist::rebuild::memory_store store;
  try {
    seqlist::rebuild::rebuild_listing(source, store, seqlist::rebuild::rebuild_options{keep_lengths});
  } catch (const seqlist::rebuild::rebuild_error&) {
    return false;
  }
  file = std::move(store.bytes);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string as_listing(reinterpret_cast<const char*>(data), size);
  std::vector<std::uint8_t> file;
  rebuild_bytes(as_listing, true, file);
  rebuild_bytes(as_listing, false, file);
  for (int total_mode : {0, 1}) {
    std::string listing = list_bytes(data, size, total_mode);
    if (!rebuild_bytes(listing, true, file)) continue;
    if (list_bytes(file.data(), file.size(), total_mode) != listing) std::abort();
  }
  return 0;
}
