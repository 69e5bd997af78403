#include "support/run_binary.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace seqlist::testing {
namespace {

// A directory of this test process's own, removed with all it holds when the process ends.
class scratch_directory {
 public:
  scratch_directory() {
    char tmpl[] = "/tmp/seqlist-test-XXXXXX";
    const char* made = mkdtemp(tmpl);
    if (made == nullptr) throw std::runtime_error("cannot make a scratch directory");
    path_ = made;
  }
  ~scratch_directory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

std::string shell_quote(const std::string& s) {
  std::string quoted = "'";
  for (char c : s) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs `binary` with `args` in the scratch directory, standard input from `input_path`.
command_result run_in_scratch(const char* binary, const std::vector<std::string>& args,
                              const std::string& input_path) {
  std::string out_path = scratch_dir() + "/stdout";
  std::string err_path = scratch_dir() + "/stderr";
  std::string command = "cd " + shell_quote(scratch_dir()) + " && " + shell_quote(binary);
  for (const std::string& arg : args) command += " " + shell_quote(arg);
  command +=
      " >" + shell_quote(out_path) + " 2>" + shell_quote(err_path) + " <" + shell_quote(input_path);
  int raw = std::system(command.c_str());
  int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  return {read_file(out_path), read_file(err_path), status};
}

}  // namespace

const std::string& scratch_dir() {
  static const scratch_directory dir;
  return dir.path();
}

std::string read_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string write_scratch_file(const std::string& name, const bytes& content) {
  std::string path = scratch_dir() + "/" + name;
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(content.data()),
             static_cast<std::streamsize>(content.size()));
  return path;
}

command_result run_seqlist(const std::vector<std::string>& args) {
  return run_in_scratch(SEQLIST_BINARY, args, "/dev/null");
}

command_result run_seqbuild(const std::vector<std::string>& args, const bytes& input) {
  return run_in_scratch(SEQBUILD_BINARY, args, write_scratch_file("stdin", input));
}

}  // namespace seqlist::testing
