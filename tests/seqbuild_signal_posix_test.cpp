// A rebuild stopped by SIGINT, SIGTERM or SIGBUS (which a listing file shortened while it is
// read in place raises) halfway through its listing leaves no temporary file beside its output,
// and no output: the process ends by the signal, as it would have.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "support/run_binary.h"
#include "support/skip_on_wasm.h"
#include "support/spawn.h"

namespace seqlist::testing {
namespace {

namespace fs = std::filesystem;

// Starts seqbuild on `listing` (a FIFO) into `output`, with the signals' default actions. The
// address sanitizer, where the build has it, is told to leave SIGBUS to the program, as it
// stands without it; other builds ignore the setting.
pid_t start_seqbuild(const std::string& listing, const std::string& output) {
  pid_t pid = fork();
  if (pid == 0) {
    for (int signal_number : {SIGINT, SIGTERM, SIGBUS}) signal(signal_number, SIG_DFL);
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    std::string options = std::string(sanitizer ? sanitizer : "") + ":handle_sigbus=0";
    setenv("ASAN_OPTIONS", options.c_str(), 1);
    const char* argv[] = {seqbuild_binary().c_str(), listing.c_str(), output.c_str(), nullptr};
    execv(argv[0], const_cast<char* const*>(argv));
    _exit(127);
  }
  return pid;
}

bool holds_temporary_file(const std::string& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind(".seqbuild-", 0) == 0) return true;
  }
  return false;
}

// Waits until `folder` holds the rebuild's temporary file; false if it never comes.
bool wait_for_temporary_file(const std::string& folder) {
  for (int tries = 0; tries < 12000; ++tries) {
    if (holds_temporary_file(folder)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(SeqbuildSignal, StopLeavesNoTemporaryFile) {
  SEQLIST_SKIP_ON_WASM("the WebAssembly build starts no process and takes no signal");
  const std::string listing =
      read_file(std::string(SEQLIST_SOURCE_DIR) + "/samples/sample.lst").substr(0, 400);
  for (int signal_number : {SIGINT, SIGTERM, SIGBUS}) {
    std::string folder = scratch_dir() + "/stopped-" + std::to_string(signal_number);
    fs::create_directories(folder);
    std::string fifo = folder + "/listing";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    pid_t pid = start_seqbuild(fifo, folder + "/out.mid");
    ASSERT_GT(pid, 0);
    int writer = open(fifo.c_str(), O_WRONLY);  // once seqbuild has opened the listing
    ASSERT_GE(writer, 0);
    ASSERT_EQ(write(writer, listing.data(), listing.size()), static_cast<ssize_t>(listing.size()));
    // The listing goes on: seqbuild waits for more, with its output begun.
    EXPECT_TRUE(wait_for_temporary_file(folder));
    kill(pid, signal_number);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    close(writer);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), signal_number);
    EXPECT_FALSE(holds_temporary_file(folder)) << signal_number;
    EXPECT_FALSE(fs::exists(folder + "/out.mid"));
  }
}

}  // namespace
}  // namespace seqlist::testing
