/*
 * Runs the rebuilder over a listing in memory and turns its rebuild_error into a plain result.
 * list_rebuild_list chains this with the lister, so that a test can compare the listings before
 * and after a rebuild.
 */
#include "support/rebuild_bytes.h"

#include "rebuild/rebuild.h"
#include "scan/byte_input.h"

namespace seqlist::testing {

rebuilt rebuild_from(byte_source& source, bool keep_lengths) {
  writer::memory_store store;
  rebuilt result;
  try {
    rebuild::rebuild_listing(source, store, rebuild::rebuild_options{keep_lengths});
    result.ok = true;
    // Reached only when the rebuild did not throw, so a failed result has an empty file.
    result.file = std::move(store.bytes);
  } catch (const rebuild::rebuild_error& error) {
    result.line = error.line;
    result.message = error.message;
  }
  return result;
}

rebuilt rebuild_listing(const std::string& listing, bool keep_lengths) {
  memory_source source(reinterpret_cast<const std::uint8_t*>(listing.data()), listing.size());
  return rebuild_from(source, keep_lengths);
}

round_trip list_rebuild_list(const bytes& file, int total_mode, bool keep_lengths) {
  round_trip trip;
  trip.first = list_bytes(file, total_mode);
  trip.rebuild = rebuild_listing(trip.first.text, keep_lengths);
  // After a failed rebuild there is nothing to list; look at rebuild.ok before using again.
  if (trip.rebuild.ok) trip.again = list_bytes(trip.rebuild.file, total_mode);
  return trip;
}

}  // namespace seqlist::testing
