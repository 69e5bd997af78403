/*
 * Runs the built commands as child processes and reads back what they wrote. Each run sends its
 * streams to files with fixed names in one scratch directory, waits through run_to_files, then
 * loads those files into strings. A later run overwrites the files of an earlier one, so runs
 * within a test process must not overlap.
 */
#include "support/run_binary.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

#include "support/spawn.h"

namespace seqlist::testing {
namespace {

namespace fs = std::filesystem;

// A directory of this test process's own, removed with all it holds when the process ends.
class scratch_directory {
 public:
  scratch_directory() {
    std::random_device random;
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
      fs::path candidate = fs::temp_directory_path() / ("seqlist-test-" + std::to_string(random()));
      std::error_code failed;
      // create_directory gives false for a name that already exists, so a directory found there is
      // never adopted; the loop tries another number instead.
      if (fs::create_directory(candidate, failed)) path_ = candidate.string();
    }
    if (path_.empty()) throw std::runtime_error("cannot make a scratch directory");
  }
  ~scratch_directory() {
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

const std::string& scratch_dir() {
  // Made on the first call and removed when the process destroys its statics.
  static const scratch_directory dir;
  return dir.path();
}

std::string read_file(const std::string& path) {
  // Binary mode keeps CR LF as the command wrote it. A file that cannot be opened reads as an
  // empty string.
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string write_scratch_file(const std::string& name, const bytes& content) {
  std::string path = scratch_dir() + "/" + name;
  // The stream closes on return, so the content is flushed before the caller uses the path.
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(content.data()),
             static_cast<std::streamsize>(content.size()));
  return path;
}

std::string as_written(const std::string& text) {
#ifdef _WIN32
  std::string written;
  written.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    // "a\n" becomes "a\r\n"; a CR already in the text stays and still gets another before its
    // newline.
    if (c == '\n') written += '\r';
    written += c;
  }
  return written;
#else
  return text;
#endif
}

command_result run_seqlist(const std::vector<std::string>& args) {
  std::string out_path = scratch_dir() + "/stdout";
  std::string err_path = scratch_dir() + "/stderr";
  int status = run_to_files(seqlist_binary(), args, scratch_dir(), "", out_path, err_path);
  return {read_file(out_path), read_file(err_path), status};
}

command_result run_seqbuild(const std::vector<std::string>& args, const bytes& input) {
  std::string in_path = write_scratch_file("stdin", input);
  std::string out_path = scratch_dir() + "/stdout";
  std::string err_path = scratch_dir() + "/stderr";
  int status = run_to_files(seqbuild_binary(), args, scratch_dir(), in_path, out_path, err_path);
  return {read_file(out_path), read_file(err_path), status};
}

}  // namespace seqlist::testing
