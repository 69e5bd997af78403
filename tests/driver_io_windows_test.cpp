// What Windows has in place of the POSIX input and output kinds: its named pipes as input, and
// standard output that is a read-only handle, no handle at all, or a pipe whose reader leaves.
#include <gtest/gtest.h>
#include <windows.h>

#include <thread>

#include "sample/sample_midi.h"
#include "support/midi_bytes.h"
#include "support/run_binary.h"
#include "support/windows_process.h"

namespace seqlist::testing {
namespace {

const std::string cant_write = "seqlist:can't write\n";

// A named pipe that hands `content` to the first client that opens it, from a thread of its
// own. The destructor connects a client of its own when the program never came, so that the
// thread always ends.
class pipe_server {
 public:
  pipe_server(const std::string& name, const bytes& content) : name_(name) {
    pipe_ = CreateNamedPipeA(name.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1,
                             1 << 16, 1 << 16, 0, nullptr);
    if (pipe_ != INVALID_HANDLE_VALUE) thread_ = std::thread([this, &content] { serve(content); });
  }
  ~pipe_server() {
    if (!thread_.joinable()) return;
    HANDLE client = CreateFileA(name_.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (client != INVALID_HANDLE_VALUE) CloseHandle(client);
    thread_.join();
  }
  bool made() const { return pipe_ != INVALID_HANDLE_VALUE; }

 private:
  void serve(const bytes& content) {
    if (ConnectNamedPipe(pipe_, nullptr) || GetLastError() == ERROR_PIPE_CONNECTED) {
      DWORD written = 0;
      WriteFile(pipe_, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
      FlushFileBuffers(pipe_);
    }
    CloseHandle(pipe_);
  }

  std::string name_;
  HANDLE pipe_;
  std::thread thread_;
};

TEST(WindowsInput, NamedPipeListsLikeTheFile) {
  const bytes file = sample::sample_midi();
  const std::string name = "\\\\.\\pipe\\seqlist-test-" + std::to_string(GetCurrentProcessId());
  command_result result;
  {
    pipe_server server(name, file);
    ASSERT_TRUE(server.made());
    result = run_seqlist({name});
  }
  EXPECT_EQ(result.out, as_written("filename=" + name + "\n" + list_bytes(file).text));
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

TEST(WindowsOutput, UnwritableOrMissingOutputEndsWithStatusOne) {
  write_scratch_file("song.mid", sample::sample_midi());
  const struct {
    const char* how;
    windows_run run;
  } cases[] = {
      {"read-only handle", {{"song.mid"}, output_to::read_only_file}},
      {"usage to a read-only handle", {{}, output_to::read_only_file}},
      {"no standard output", {{"song.mid"}, output_to::no_handle}},
      {"usage with no standard output", {{}, output_to::no_handle}},
  };
  for (const auto& c : cases) {
    command_result result = run_seqlist_windows(c.run);
    EXPECT_EQ(result.out, "") << c.how;
    EXPECT_EQ(result.err, as_written(cant_write)) << c.how;
    EXPECT_EQ(result.status, 1) << c.how;
  }
}

TEST(WindowsOutput, PipeWhoseReaderLeavesKeepsWhatWasWritten) {
  // Some megabytes of listing; the reader leaves within the first block or after it.
  std::vector<bytes> notes(50000, bytes{0x00, 0x90, 0x3C, 0x40});
  const bytes file = midi_file({concat(notes)});
  write_scratch_file("long.mid", file);
  const std::string whole = as_written("filename=long.mid\n" + list_bytes(file).text);
  for (std::size_t taken : {std::size_t{100}, std::size_t{70000}}) {
    command_result result = run_seqlist_windows({{"long.mid"}, output_to::pipe, taken});
    EXPECT_EQ(result.out, whole.substr(0, taken)) << taken;
    EXPECT_EQ(result.err, as_written(cant_write)) << taken;
    EXPECT_EQ(result.status, 1) << taken;
  }
}

}  // namespace
}  // namespace seqlist::testing
