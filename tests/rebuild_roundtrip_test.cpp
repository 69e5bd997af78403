// Listing a file, rebuilding it from the listing and listing the result: a rebuild under
// --keep-lengths gives the file back byte for byte wherever its listing holds all of its bytes,
// and wherever it accepts a listing at all, the rebuilt file lists the same.
#include <gtest/gtest.h>

#include <map>

#include "fixtures/hostile_files.h"
#include "rebuild/rebuild.h"
#include "sample/sample_midi.h"
#include "support/rebuild_bytes.h"

namespace seqlist::testing::hostile {
namespace {

std::vector<hostile_file> round_trip_inputs() {
  std::vector<hostile_file> inputs = hostile_files();
  inputs.push_back({"sample", sample::sample_midi(), "", 0});
  return inputs;
}

std::string hex_of(const bytes& b) {
  std::string text;
  char digits[4];
  for (std::uint8_t byte : b) {
    std::snprintf(digits, sizeof digits, " %02x", byte);
    text += digits;
  }
  return text;
}

// Checks the fixpoint for `file`; returns false when the rebuild was refused.
bool expect_fixpoint(const bytes& file, int total_mode, const std::string& what) {
  round_trip trip = list_rebuild_list(file, total_mode, true);
  if (!trip.rebuild.ok) return false;
  EXPECT_EQ(trip.again.text, trip.first.text)
      << what << " (mode " << total_mode << ")\nfile:   " << hex_of(file)
      << "\nrebuilt:" << hex_of(trip.rebuild.file);
  return true;
}

// The fixtures whose listings cannot hold all of their bytes, and why.
const std::map<std::string, std::string> not_all_shown = {
    {"empty", "no header: nothing but the fatal stop is listed"},
    {"three-bytes", "no header: nothing but the fatal stop is listed"},
    {"header-length-0", "bytes after a fatal stop"},
    {"header-length-255-cut-short", "bytes after a fatal stop"},
    {"second-header-for-a-track", "bytes after a fatal stop"},
    {"foreign-id-at-track-1", "bytes after a fatal stop"},
    {"raw-bytes-id", "bytes after a fatal stop"},
    {"meta-past-track-end", "an event abandoned at a track end"},
    {"status-f9-at-end", "F4, F9 and FD share one label"},
    {"status-fd-at-end", "F4, F9 and FD share one label"},
};

TEST(RoundTrip, FixturesComeBackByteForByte) {
  for (const hostile_file& f : round_trip_inputs()) {
    bool exact = not_all_shown.count(f.name) == 0;
    for (int total_mode : {0, 1}) {
      std::string what = f.name + " (mode " + std::to_string(total_mode) + ")";
      if (!exact) {
        expect_fixpoint(f.file, total_mode, what);
        continue;
      }
      round_trip trip = list_rebuild_list(f.file, total_mode, true);
      ASSERT_TRUE(trip.rebuild.ok)
          << what << ": line " << trip.rebuild.line << ": " << trip.rebuild.message;
      EXPECT_EQ(hex_of(trip.rebuild.file), hex_of(f.file)) << what;
    }
  }
}

// A file whose lengths all agree with its data comes back from the default mode too, which
// computes every length.
TEST(RoundTrip, ConsistentFilesComeBackWithComputedLengths) {
  const bytes files[] = {
      sample::sample_midi(),
      midi_file({{0x00, 0xFF, 0x01, 0x01, 'a', 0x00, 0x03, 0x02, 'b', 'c'},
                 {0x00, 0xF0, 0x02, 0x7D, 0xF7, 0x00, 0x01, 0xF7, 0x00, 0xFF, 0x2F, 0x00}}),
  };
  for (const bytes& file : files) {
    for (int total_mode : {0, 1}) {
      round_trip trip = list_rebuild_list(file, total_mode, false);
      ASSERT_TRUE(trip.rebuild.ok) << trip.rebuild.message;
      EXPECT_EQ(hex_of(trip.rebuild.file), hex_of(file));
    }
  }
}

TEST(RoundTrip, EveryTruncationListsTheSame) {
  for (const hostile_file& f : round_trip_inputs()) {
    for (std::size_t n = 0; n < f.file.size(); ++n) {
      expect_fixpoint(bytes(f.file.begin(), f.file.begin() + static_cast<long>(n)), n % 2,
                      f.name + " cut to " + std::to_string(n));
    }
  }
}

TEST(RoundTrip, EveryByteChangeListsTheSame) {
  for (const hostile_file& f : round_trip_inputs()) {
    for (std::size_t i = 0; i < f.file.size(); ++i) {
      for (int mask : {0xFF, 0x80, 0x01}) {
        bytes changed = f.file;
        changed[i] = static_cast<std::uint8_t>(changed[i] ^ mask);
        expect_fixpoint(changed, i % 2, f.name + " changed at " + std::to_string(i));
      }
    }
  }
}

// The rebuilt file, or "refused" when the listing was.
std::string rebuilt_with(const std::string& listing, rebuild::rebuild_options options) {
  memory_source source(reinterpret_cast<const std::uint8_t*>(listing.data()), listing.size());
  rebuild::memory_store store;
  try {
    rebuild::rebuild_listing(source, store, options);
  } catch (const rebuild::rebuild_error&) {
    return "refused";
  }
  return hex_of(store.bytes);
}

// Lines in seqlist's exact layout take a fast reading; the general reader of every line must
// give the same file, in both length modes and of listings in both time modes.
TEST(RoundTrip, TheGeneralReaderGivesWhatTheFastReadingGives) {
  for (const hostile_file& f : round_trip_inputs()) {
    for (int total_mode : {0, 1}) {
      std::string listing = "filename=x.mid\n" + list_bytes(f.file, total_mode).text;
      for (bool keep : {false, true}) {
        rebuild::rebuild_options fast;
        fast.keep_lengths = keep;
        rebuild::rebuild_options general = fast;
        general.general_only = true;
        EXPECT_EQ(rebuilt_with(listing, general), rebuilt_with(listing, fast))
            << f.name << (total_mode ? " /t" : "") << (keep ? " -k" : "");
      }
    }
  }
}

}  // namespace
}  // namespace seqlist::testing::hostile
