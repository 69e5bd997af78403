// A file that cannot be read twice, such as a pipe, is checked from a copy: its findings stand on
// the same listing lines as those of the same bytes in a regular file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <mutex>
#include <thread>

#include "check/check_file.h"
#include "support/run_binary.h"
#include "support/run_seqcheck.h"
#include "support/skip_on_wasm.h"

namespace seqlist::check {
namespace {

TEST(CheckFile, PipeIsCheckedLikeTheFile) {
  SEQLIST_SKIP_ON_WASM("a thread writes the FIFO, and the WebAssembly build starts no thread");
  const testing::bytes file = testing::check_files::long_last_track();
  std::string regular = testing::write_scratch_file("regular.mid", file);
  std::string pipe = testing::scratch_dir() + "/pipe.mid";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  std::thread writer([&] {
    std::ofstream(pipe, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()),
               static_cast<std::streamsize>(file.size()));
  });
  std::mutex lock;
  file_report from_pipe = check_file(pipe, check_options{}, lock);
  writer.join();
  file_report from_file = check_file(regular, check_options{}, lock);
  EXPECT_EQ(from_pipe.problem, "");
  ASSERT_EQ(from_pipe.findings.size(), from_file.findings.size());
  ASSERT_FALSE(from_file.findings.empty());
  for (std::size_t i = 0; i < from_file.findings.size(); ++i) {
    EXPECT_EQ(from_pipe.findings[i].line, from_file.findings[i].line);
    EXPECT_EQ(from_pipe.findings[i].found.offset, from_file.findings[i].found.offset);
  }
}

}  // namespace
}  // namespace seqlist::check
