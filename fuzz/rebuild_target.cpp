// The rebuild's fuzz target. Each input is taken two ways: as a listing, which the rebuild must
// read or refuse without a fault in both length modes; and as a MIDI file, whose listing in
// either time mode, once rebuilt with the lengths kept, must list exactly as before. Every
// listing the default mode accepts, --standard accepts too, and the repair finds nothing to
// change in what it writes. The general reader of every line gives what the fast reading of
// the lines in seqlist's exact layout gives, and refuses what it refuses in the same words.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rebuild/rebuild.h"
#include "rebuild/standard_rebuild.h"
#include "repair/standardize.h"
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

// The rebuilt file, or false when the listing was refused, with the refusal in `refusal`.
bool rebuild_with(const std::string& listing, seqlist::rebuild::rebuild_options options,
                  std::vector<std::uint8_t>& file, seqlist::rebuild::rebuild_error& refusal) {
  seqlist::memory_source source(reinterpret_cast<const std::uint8_t*>(listing.data()),
                                listing.size());
  seqlist::writer::memory_store store;
  try {
    seqlist::rebuild::rebuild_listing(source, store, options);
  } catch (const seqlist::rebuild::rebuild_error& error) {
    refusal = error;
    return false;
  }
  file = std::move(store.bytes);
  return true;
}

// The same, where the general reader must agree: it accepts the same listings and writes the
// same bytes, and refuses the others at the same line for the same reason.
bool rebuild_bytes(const std::string& listing, bool keep_lengths, std::vector<std::uint8_t>& file) {
  seqlist::rebuild::rebuild_options options;
  options.keep_lengths = keep_lengths;
  seqlist::rebuild::rebuild_error refusal{};
  bool accepted = rebuild_with(listing, options, file, refusal);
  options.general_only = true;
  std::vector<std::uint8_t> general;
  seqlist::rebuild::rebuild_error general_refusal{};
  if (rebuild_with(listing, options, general, general_refusal) != accepted ||
      (accepted && general != file) ||
      (!accepted &&
       (general_refusal.line != refusal.line || general_refusal.message != refusal.message))) {
    std::abort();
  }
  return accepted;
}

class no_change_allowed final : public seqlist::strict::finding_sink {
 public:
  void add(seqlist::strict::finding) override { std::abort(); }
};

// Rebuilds the listing with --standard, which must accept it unless it holds no MIDI file at
// all, and checks the result.
void check_standard(const std::string& listing) {
  auto open = [&listing] {
    return std::make_unique<seqlist::memory_source>(
        reinterpret_cast<const std::uint8_t*>(listing.data()), listing.size());
  };
  seqlist::writer::memory_store store;
  try {
    seqlist::rebuild::rebuild_standard(open, store);
  } catch (const seqlist::rebuild::rebuild_error& error) {
    if (error.message.rfind("the listing holds no MIDI file", 0) == 0) return;
    std::abort();
  }
  seqlist::memory_source repaired(store.bytes.data(), store.bytes.size());
  seqlist::repair::discard_store nowhere;
  seqlist::writer::midi_writer out(nowhere);
  no_change_allowed none;
  seqlist::repair::standardize(repaired, out, none);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string as_listing(reinterpret_cast<const char*>(data), size);
  std::vector<std::uint8_t> file;
  rebuild_bytes(as_listing, true, file);
  if (rebuild_bytes(as_listing, false, file)) check_standard(as_listing);
  for (int total_mode : {0, 1}) {
    std::string listing = list_bytes(data, size, total_mode);
    if (rebuild_bytes(listing, false, file)) check_standard(listing);
    if (!rebuild_bytes(listing, true, file)) continue;
    if (list_bytes(file.data(), file.size(), total_mode) != listing) std::abort();
  }
  return 0;
}
