// The repaired files as an independent strict reader (mido, from Debian's python3-mido) sees
// them: every bad-input fixture, repaired from its listing, is read without an error, while the
// fixtures themselves are not.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "fixtures/hostile_files.h"
#include "rebuild/rebuild.h"
#include "rebuild/standard_rebuild.h"
#include "support/run_binary.h"
#include "support/skip_on_wasm.h"

namespace seqlist::testing {
namespace {

struct reader_run {
  int status;
  std::string out;
};

// Runs the mido script over `paths`.
reader_run read_with_mido(const std::vector<std::string>& paths) {
  std::string command =
      std::string(SEQLIST_MIDO_PYTHON) + " " SEQLIST_SOURCE_DIR "/tests/read_with_mido.py";
  for (const std::string& path : paths) command += " '" + path + "'";
  reader_run run{-1, ""};
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char block[4096];
  for (std::size_t n; (n = std::fread(block, 1, sizeof block, pipe)) > 0;) run.out.append(block, n);
  run.status = pclose(pipe);
  return run;
}

// The file repaired from its listing; false when its listing holds no file to rebuild (that of a
// file with no header).
bool repaired_from_listing(const bytes& file, bytes& repaired) {
  std::string text = "filename=in.mid\n" + list_bytes(file).text;
  writer::memory_store store;
  try {
    rebuild::rebuild_standard(
        [&text] {
          return std::make_unique<memory_source>(reinterpret_cast<const std::uint8_t*>(text.data()),
                                                 text.size());
        },
        store);
  } catch (const rebuild::rebuild_error&) {
    return false;
  }
  repaired = store.bytes;
  return true;
}

// mido 1.2.10 reads no RIFF wrapper at all, so wrapped files are left to the other tests.
bool wrapped(const bytes& file) {
  return file.size() >= 4 && std::equal(file.begin(), file.begin() + 4, "RIFF");
}

TEST(IndependentReader, ReadsEveryRepairedFixture) {
  SEQLIST_SKIP_ON_WASM("popen runs the reader through a shell, and the WebAssembly build has none");
  if (std::string(SEQLIST_MIDO_PYTHON).empty()) GTEST_SKIP() << "python3-mido is not installed";
  std::vector<std::string> originals, repaired;
  for (const hostile::hostile_file& f : hostile::hostile_files()) {
    bytes repair;
    if (wrapped(f.file) || !repaired_from_listing(f.file, repair)) continue;
    originals.push_back(write_scratch_file(f.name + ".mid", f.file));
    repaired.push_back(write_scratch_file(f.name + "-repaired.mid", repair));
  }
  ASSERT_GT(repaired.size(), 30u);
  reader_run before = read_with_mido(originals);
  EXPECT_NE(before.status, 0) << "the reader refuses none of the broken fixtures:\n" << before.out;
  reader_run after = read_with_mido(repaired);
  EXPECT_EQ(after.status, 0) << after.out;
  EXPECT_NE(after.out.find(std::to_string(repaired.size()) + " of " +
                           std::to_string(repaired.size()) + " read"),
            std::string::npos)
      << after.out;
}

}  // namespace
}  // namespace seqlist::testing
