/*
 * Runs the standardizer from memory to memory and returns the bytes written with the changes it
 * reported.
 */
#include "support/repair_bytes.h"

#include <algorithm>

namespace seqlist::testing {

repaired standardize_bytes(const bytes& file, repair::standardize_options options) {
  writer::memory_store store;
  writer::midi_writer out(store);
  collected_findings changes;
  repair::standardize(file.data(), static_cast<std::int64_t>(file.size()), out, changes, options);
  // Changes may be reported out of offset order; the stable sort keeps those at one offset in the
  // order they were reported.
  std::stable_sort(
      changes.all.begin(), changes.all.end(),
      [](const strict::finding& a, const strict::finding& b) { return a.offset < b.offset; });
  return {store.bytes, changes.all};
}

}  // namespace seqlist::testing
