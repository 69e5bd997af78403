// The repair's fuzz target: repairs arbitrary bytes as a MIDI file, then repairs what it wrote.
// Whatever the input, the first repair's output must be a standard file: the second repair
// finds nothing to change and writes it back byte for byte. And the repair that reads every
// event the general way must write the same bytes, with as many changes, as the one that copies
// runs of plain channel events.
#include <cstdint>
#include <cstdlib>

#include "repair/standardize.h"

namespace {

struct counted : seqlist::strict::finding_sink {
  void add(seqlist::strict::finding) override { ++count; }
  long count = 0;
};

struct repaired {
  seqlist::writer::memory_store store;
  counted changes;
};

void repair_bytes(const std::uint8_t* data, std::size_t size, repaired& result,
                  bool copy_runs = true) {
  seqlist::memory_source source(data, size);
  seqlist::writer::midi_writer out(result.store);
  seqlist::repair::standardize_options options;
  options.copy_runs = copy_runs;
  seqlist::repair::standardize(source, out, result.changes, options);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  repaired once;
  repair_bytes(data, size, once);
  repaired twice;
  repair_bytes(once.store.bytes.data(), once.store.bytes.size(), twice);
  if (twice.changes.count != 0 || twice.store.bytes != once.store.bytes) std::abort();
  repaired general;
  repair_bytes(data, size, general, false);
  if (general.store.bytes != once.store.bytes || general.changes.count != once.changes.count) {
    std::abort();
  }
  return 0;
}
