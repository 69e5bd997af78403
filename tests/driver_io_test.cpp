// Input that fails or trickles in, input that is not a regular file, and output that cannot be
// written: every such run ends with the status and the message it must.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "fixtures/hostile_files.h"
#include "sample/sample_midi.h"
#include "scan/byte_input.h"
#include "scan/listing.h"
#include "scan/output_sink.h"
#include "support/midi_bytes.h"
#include "support/run_binary.h"
#include "support/skip_on_wasm.h"
#include "support/skip_on_windows.h"

namespace seqlist::testing {
namespace {

const std::string cant_read = "seqlist:can't read\n";
const std::string cant_write = "seqlist:can't write\n";

// Delivers the first `good` bytes of `data`, at most `step` bytes per read; then every read
// fails when `then_fail` is set, or finds the end of input.
class unreliable_source final : public byte_source {
 public:
  unreliable_source(const bytes& data, std::size_t good, std::size_t step, bool then_fail)
      : data_(data), good_(std::min(good, data.size())), step_(step), then_fail_(then_fail) {}
  long read(std::uint8_t* dst, std::size_t n) override {
    if (pos_ == good_) return then_fail_ ? -1 : 0;
    std::size_t got = std::min({n, step_, good_ - pos_});
    std::copy_n(data_.begin() + static_cast<long>(pos_), got, dst);
    pos_ += got;
    return static_cast<long>(got);
  }

 private:
  const bytes& data_;
  std::size_t good_;
  std::size_t step_;
  bool then_fail_;
  std::size_t pos_ = 0;
};

listing list_from(byte_source& source) {
  byte_input in(source);
  string_writer writer;
  output_sink sink(writer);
  int status = list_file(in, sink, 0);
  return {writer.text, status};
}

TEST(ReadFailure, IsAFatalStopWhereverItStrikes) {
  const bytes file = sample::sample_midi();
  const std::string whole = list_bytes(file).text;
  // A failure after the last byte too: the failed read is not taken for the end of the file.
  for (std::size_t good = 0; good <= file.size(); ++good) {
    unreliable_source source(file, good, file.size(), true);
    listing result = list_from(source);
    ASSERT_EQ(result.status, 1) << good;
    ASSERT_GE(result.text.size(), cant_read.size()) << good;
    std::size_t before = result.text.size() - cant_read.size();
    EXPECT_EQ(result.text.substr(before), cant_read) << good;
    EXPECT_EQ(whole.compare(0, before, result.text, 0, before), 0)
        << "not a prefix of the whole listing, failing after " << good << " bytes";
  }
}

TEST(ReadFailure, InputDeliveredOneByteAtATimeListsTheSame) {
  std::vector<hostile::hostile_file> files = hostile::hostile_files();
  files.push_back({"sample", sample::sample_midi(), "", 0});
  for (const hostile::hostile_file& f : files) {
    unreliable_source source(f.file, f.file.size(), 1, false);
    listing result = list_from(source);
    listing expected = list_bytes(f.file);
    EXPECT_EQ(result.text, expected.text) << f.name;
    EXPECT_EQ(result.status, expected.status) << f.name;
  }
}

// Why the tests of run_script are skipped in the WebAssembly build.
const char no_shell_in_wasm[] = "runs a shell script, and the WebAssembly build has no shell";

// Runs `script` with sh in the scratch directory, where `seqlist` runs the command. The script
// sends the command's output to the files out and err and its status to the file status.
command_result run_script(const std::string& script) {
  const std::string path = write_scratch_file("script.sh", {});
  const std::string dir = path.substr(0, path.rfind('/'));
  for (const char* name : {"/out", "/err", "/status"}) std::remove((dir + name).c_str());
  std::ofstream(path) << "cd '" << dir << "'\nseqlist() { '" << SEQLIST_BINARY << "' \"$@\"; }\n"
                      << script << "\n";
  int raw = std::system(("sh '" + path + "' </dev/null").c_str());
  EXPECT_EQ(raw, 0) << script;
  std::string status = read_file(dir + "/status");
  return {read_file(dir + "/out"), read_file(dir + "/err"),
          status.empty() ? -1 : std::atoi(status.c_str())};
}

// The sample, written as song.mid, and what the command prints for it under `name`.
std::string sample_listing(const std::string& name) {
  write_scratch_file("song.mid", sample::sample_midi());
  return "filename=" + name + "\n" + list_bytes(sample::sample_midi()).text;
}

TEST(InputKinds, StandardInputAndNamedPipesListLikeTheFile) {
  SEQLIST_SKIP_ON_WASM(no_shell_in_wasm);
  SEQLIST_SKIP_ON_WINDOWS(
      "Windows has no file name for standard input and no mkfifo; "
      "WindowsInput.NamedPipeListsLikeTheFile lists through a Windows named pipe");
  const std::string expected_stdin = sample_listing("/dev/stdin");
  const struct {
    const char* how;
    const char* script;
  } cases[] = {
      {"redirected file", "seqlist /dev/stdin <song.mid >out 2>err; echo $? >status"},
      {"pipe", "cat song.mid | seqlist /dev/stdin >out 2>err; echo $? >status"},
  };
  for (const auto& c : cases) {
    command_result result = run_script(c.script);
    EXPECT_EQ(result.out, expected_stdin) << c.how;
    EXPECT_EQ(result.err, "") << c.how;
    EXPECT_EQ(result.status, 0) << c.how;
  }
  const std::string expected_fifo = sample_listing("fifo");
  command_result fifo = run_script(
      "rm -f fifo && mkfifo fifo && (cat song.mid >fifo &) && "
      "seqlist fifo >out 2>err; echo $? >status");
  EXPECT_EQ(fifo.out, expected_fifo);
  EXPECT_EQ(fifo.status, 0);
}

TEST(InputKinds, DirectoryCannotBeRead) {
  // A POSIX system opens a directory and fails to read it; Windows does not open a folder.
#ifdef _WIN32
  const std::string message = "seqlist:can't open\n";
#else
  const std::string message = cant_read;
#endif
  command_result result = run_seqlist({"."});
  EXPECT_EQ(result.out, as_written("filename=.\n" + message));
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 1);
}

TEST(WriteFailure, FullOrClosedOutputEndsWithStatusOne) {
  SEQLIST_SKIP_ON_WASM(no_shell_in_wasm);
  SEQLIST_SKIP_ON_WINDOWS(
      "Windows has no /dev/full and no sh to close a stream; "
      "WindowsOutput.UnwritableOrMissingOutputEndsWithStatusOne checks the Windows cases");
  sample_listing("song.mid");
  const struct {
    const char* how;
    const char* script;
  } cases[] = {
      {"full disk", "seqlist song.mid >/dev/full 2>err; echo $? >status"},
      {"usage to a full disk", "seqlist >/dev/full 2>err; echo $? >status"},
      {"closed output", "seqlist song.mid >&- 2>err; echo $? >status"},
  };
  for (const auto& c : cases) {
    command_result result = run_script(c.script);
    EXPECT_EQ(result.err, cant_write) << c.how;
    EXPECT_EQ(result.status, 1) << c.how;
  }
}

TEST(WriteFailure, OutputThatBecomesUnwritableKeepsWhatWasWritten) {
  SEQLIST_SKIP_ON_WASM(no_shell_in_wasm);
  SEQLIST_SKIP_ON_WINDOWS(
      "Windows has no file size limit that a test may set; "
      "WindowsOutput.PipeWhoseReaderLeavesKeepsWhatWasWritten stops the output part way");
  const std::string whole = sample_listing("song.mid");
  ASSERT_GT(whole.size(), 2048u);
  // A file size limit of one block: writes past it fail instead of raising a signal.
  command_result result =
      run_script("(trap '' XFSZ; ulimit -f 1; seqlist song.mid >out 2>err); echo $? >status");
  EXPECT_EQ(result.err, cant_write);
  EXPECT_EQ(result.status, 1);
  EXPECT_LT(result.out.size(), whole.size());
  EXPECT_EQ(whole.compare(0, result.out.size(), result.out), 0);
}

TEST(WriteFailure, ClosedPipeDoesNotEndWithStatusZero) {
  SEQLIST_SKIP_ON_WASM(no_shell_in_wasm);
  SEQLIST_SKIP_ON_WINDOWS(
      "a POSIX shell pipeline; WindowsOutput.PipeWhoseReaderLeavesKeepsWhatWasWritten "
      "closes a Windows pipe early");
  // Some megabytes of listing, far more than a pipe holds once its reader has gone.
  std::vector<bytes> notes(50000, bytes{0x00, 0x90, 0x3C, 0x40});
  write_scratch_file("long.mid", midi_file({concat(notes)}));
  command_result result =
      run_script("(seqlist long.mid 2>err; echo $? >status) | head -c 100 >out");
  EXPECT_EQ(result.out.size(), 100u);
  EXPECT_TRUE(result.status == 128 + 13 || (result.status == 1 && result.err == cant_write))
      << result.status << " " << result.err;
}

}  // namespace
}  // namespace seqlist::testing
