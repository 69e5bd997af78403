#include "rebuild/standard_rebuild.h"

#include <algorithm>
#include <utility>

#include "rebuild/change_places.h"
#include "rebuild/rebuild.h"
#include "repair/standardize.h"

namespace seqlist::rebuild {
namespace {

class collected_changes final : public strict::finding_sink {
 public:
  void add(strict::finding f) override { all.push_back(std::move(f)); }
  std::vector<strict::finding> all;
};

// Counts the errors among the findings, ignoring the rest.
class error_count final : public strict::finding_sink {
 public:
  void add(strict::finding f) override {
    errors += strict::kind_severity(f.kind) == strict::severity::error;
  }
  long errors = 0;
};

struct built_listing {
  writer::memory_store file;
  collected_changes changes;
};

void build_once(const listing_opener& open_listing, rebuild_options options, built_listing& built) {
  std::unique_ptr<byte_source> listing = open_listing();
  rebuild_listing(*listing, built.file, options, {&built.changes, nullptr});
}

// Raises rebuild_error where the listing holds no MIDI file at all.
void standardize_into(const writer::memory_store& file, writer::midi_store& store,
                      strict::finding_sink& sink) {
  midi_writer out(store);
  repair::standardize_options options;
  // The listing shows only the low byte of the header's track count.
  options.reading.count_low_byte_only = true;
  repair::repair_outcome outcome = repair::standardize(
      file.bytes.data(), static_cast<std::int64_t>(file.bytes.size()), out, sink, options);
  if (!outcome.unreadable.empty()) {
    throw rebuild_error{1, "the listing holds no MIDI file (" + outcome.unreadable + ")"};
  }
}

// True when the file reads as a Standard MIDI File without an error.
bool reads_without_error(const writer::memory_store& file) {
  repair::discard_store nowhere;
  error_count found;
  standardize_into(file, nowhere, found);
  return found.errors == 0;
}

bool rewrote_long_length(const std::vector<strict::finding>& changes) {
  return std::any_of(changes.begin(), changes.end(), [](const strict::finding& f) {
    return f.kind == strict::finding_kind::long_length;
  });
}

// Rebuilds the listing once more with a probe, to find the line that wrote each change's offset.
std::vector<located_change> place_on_lines(const listing_opener& open_listing,
                                           rebuild_options options,
                                           std::vector<strict::finding> changes) {
  std::stable_sort(
      changes.begin(), changes.end(),
      [](const strict::finding& a, const strict::finding& b) { return a.offset < b.offset; });
  std::vector<std::int64_t> offsets;
  for (const strict::finding& f : changes) offsets.push_back(f.offset);
  offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
  line_probe probe(offsets);
  repair::discard_store nowhere;
  std::unique_ptr<byte_source> listing = open_listing();
  rebuild_listing(*listing, nowhere, options, {nullptr, &probe});
  const std::vector<long>& lines = probe.lines();
  std::vector<located_change> placed;
  for (strict::finding& f : changes) {
    auto at = std::lower_bound(offsets.begin(), offsets.end(), f.offset) - offsets.begin();
    placed.push_back({lines[static_cast<std::size_t>(at)], std::move(f)});
  }
  std::stable_sort(
      placed.begin(), placed.end(),
      [](const located_change& a, const located_change& b) { return a.line < b.line; });
  return placed;
}

}  // namespace

// The listing is rebuilt with the lengths computed and the rebuild's own changes; then the
// repair makes the file standard. Where the listing shows a length of 128 or more as one byte,
// the file may be one whose lengths are variable-length quantities that the listing read out
// of step: when the file, with those bytes as listed, reads without an error, it is taken so.
std::vector<located_change> rebuild_standard(const listing_opener& open_listing,
                                             writer::midi_store& store) {
  rebuild_options options;
  options.standard = true;
  built_listing built;
  build_once(open_listing, options, built);
  if (rewrote_long_length(built.changes.all)) {
    rebuild_options as_listed = options;
    as_listed.long_lengths_as_listed = true;
    built_listing kept;
    build_once(open_listing, as_listed, kept);
    if (reads_without_error(kept.file)) {
      options = as_listed;
      built = std::move(kept);
    }
  }
  std::vector<strict::finding> changes = std::move(built.changes.all);
  collected_changes repairs;
  standardize_into(built.file, store, repairs);
  if (changes.empty() && repairs.all.empty()) return {};
  changes.insert(changes.end(), std::make_move_iterator(repairs.all.begin()),
                 std::make_move_iterator(repairs.all.end()));
  std::vector<located_change> placed = place_on_lines(open_listing, options, std::move(changes));
  place_in_music(built.file, placed);
  return placed;
}

}  // namespace seqlist::rebuild
