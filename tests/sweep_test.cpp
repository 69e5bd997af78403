// Every fixture cut short at each length and with each byte changed lists to a well-formed end:
// a status of 0 or 1, a newline at the end, and a fatal message there exactly when the status
// is 1. Run under the sanitizer build, this also shows that no such file reads or writes outside
// a buffer or meets undefined arithmetic.
#include <gtest/gtest.h>

#include "fixtures/hostile_files.h"
#include "sample/sample_midi.h"
#include "support/midi_bytes.h"

namespace seqlist::testing::hostile {
namespace {

bool ends_with(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The fault in `result`, or an empty text when it ends as every listing must.
std::string ending_fault(const listing& result) {
  if (result.status != 0 && result.status != 1) return "status " + std::to_string(result.status);
  if (result.text.empty() || result.text.back() != '\n') return "no newline at the end";
  bool fatal = ends_with(result.text, cant_read) || ends_with(result.text, not_midi);
  if (fatal != (result.status == 1))
    return "a fatal message at the end but status 0, or none and 1";
  return "";
}

void expect_clean_ending(const bytes& file, const std::string& what) {
  for (int total_mode : {0, 1}) {
    std::string fault = ending_fault(list_bytes(file, total_mode));
    if (!fault.empty()) ADD_FAILURE() << what << " (mode " << total_mode << "): " << fault;
  }
}

std::vector<hostile_file> sweep_inputs() {
  std::vector<hostile_file> inputs = hostile_files();
  inputs.push_back({"sample", sample::sample_midi(), "", 0});
  return inputs;
}

TEST(Sweep, EveryTruncationEndsCleanly) {
  for (const hostile_file& f : sweep_inputs()) {
    for (std::size_t n = 0; n < f.file.size(); ++n) {
      expect_clean_ending(bytes(f.file.begin(), f.file.begin() + static_cast<long>(n)),
                          f.name + " cut to " + std::to_string(n));
    }
  }
}

TEST(Sweep, EveryByteChangeEndsCleanly) {
  // Flipping every bit, the top bit alone (a status becomes data and back), and a zero byte.
  const auto changes = {+[](std::uint8_t b) { return static_cast<std::uint8_t>(b ^ 0xFF); },
                        +[](std::uint8_t b) { return static_cast<std::uint8_t>(b ^ 0x80); },
                        +[](std::uint8_t) { return std::uint8_t{0}; }};
  for (const hostile_file& f : sweep_inputs()) {
    for (std::size_t i = 0; i < f.file.size(); ++i) {
      for (auto change : changes) {
        bytes changed = f.file;
        changed[i] = change(changed[i]);
        expect_clean_ending(changed, f.name + " changed at " + std::to_string(i));
      }
    }
  }
}

}  // namespace
}  // namespace seqlist::testing::hostile
