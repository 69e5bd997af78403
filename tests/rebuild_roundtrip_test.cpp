// Listing a file, rebuilding it from the listing and listing the result: a rebuild under
// --keep-lengths gives the file back byte for byte wherever its listing holds all of its bytes,
// and wherever it accepts a listing at all, the rebuilt file lists the same.
#include <gtest/gtest.h>

#include "fixtures/hostile_files.h"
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

TEST(RoundTrip, FixturesComeBackByteForByte) {
  for (const hostile_file& f : round_trip_inputs()) {
    for (int total_mode : {0, 1}) {
      round_trip trip = list_rebuild_list(f.file, total_mode, true);
      ASSERT_TRUE(trip.rebuild.ok) << f.name << ": line " << trip.rebuild.line << ": "
                                   << trip.rebuild.message;
      EXPECT_EQ(trip.rebuild.file, f.file) << f.name << " (mode " << total_mode << ")";
      EXPECT_EQ(trip.again.text, trip.first.text) << f.name;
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

}  // namespace
}  // namespace seqlist::testing::hostile
