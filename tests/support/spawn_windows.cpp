/*
 * Starts the built programs with CreateProcess and connects their standard streams to files, a
 * pipe or no valid handle. Streams are opened as inheritable handles, start passes them to the
 * child, and exit_code waits for it to end. owned_handle closes each handle on every way out,
 * including a throw. With a pipe the order matters: start the child, close the parent's writing
 * end, read, close the reading end, and only then wait.
 */
#include <windows.h>

#include <filesystem>
#include <stdexcept>
#include <utility>

#include "support/spawn.h"
#include "support/windows_process.h"

namespace seqlist::testing {
namespace {

// A handle closed when it goes out of scope, or earlier by close().
class owned_handle {
 public:
  explicit owned_handle(HANDLE h = INVALID_HANDLE_VALUE) : h_(h) {}
  owned_handle(owned_handle&& other) noexcept : h_(other.h_) { other.h_ = INVALID_HANDLE_VALUE; }
  owned_handle& operator=(owned_handle&& other) noexcept {
    // The swap hands the old handle to other, whose destructor closes it.
    std::swap(h_, other.h_);
    return *this;
  }
  ~owned_handle() { close(); }
  HANDLE get() const { return h_; }
  void close() {
    // Both values mean no handle: CreateFile fails with INVALID_HANDLE_VALUE, while other calls
    // use null. Resetting the member afterwards keeps a second close from touching the handle
    // again.
    if (h_ != INVALID_HANDLE_VALUE && h_ != nullptr) CloseHandle(h_);
    h_ = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE h_;
};

// The TRUE marks handles as inheritable; without it the child could not use the stream handles it
// is given.
SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};

owned_handle open_for_child(const std::string& path, DWORD access, DWORD disposition) {
  // The sharing flags let a file be opened again while this handle is open, as when the standard
  // error file is read before its owner goes out of scope.
  HANDLE h = CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                         disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open " + path);
  return owned_handle(h);
}

// One argument as the C runtime splits the command line: quoted when it holds blanks or
// quotes, with the backslashes before a quote doubled.
std::string quote_argument(const std::string& arg) {
  // An empty argument needs quotes too, or it would vanish from the command line.
  if (!arg.empty() && arg.find_first_of(" \t\"") == std::string::npos) return arg;
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are special only before a quote. One backslash and a quote become three
    // backslashes and a quote: two for the backslash, one to escape the quote. Before any other
    // character the count is unchanged.
    quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  // Trailing backslashes stand before the closing quote, so they are doubled to keep it from being
  // escaped.
  quoted.append(2 * backslashes, '\\');
  return quoted + "\"";
}

struct child_streams {
  HANDLE in;
  HANDLE out;
  HANDLE err;
};

// Starts `program`; the returned handle is the running process's.
owned_handle start(const std::string& program, const std::vector<std::string>& args,
                   const std::string& dir, const child_streams& streams) {
  // The program's name goes first, since the child takes its argv[0] from the command line.
  std::string command_line = quote_argument(program);
  for (const std::string& arg : args) command_line += " " + quote_argument(arg);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = streams.in;
  startup.hStdOutput = streams.out;
  startup.hStdError = streams.err;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(program.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                      dir.c_str(), &startup, &process)) {
    throw std::runtime_error("cannot start " + program);
  }
  // Only the process handle is needed for waiting; closing the thread's handle does not stop the
  // thread.
  CloseHandle(process.hThread);
  return owned_handle(process.hProcess);
}

int exit_code(const owned_handle& process) {
  // The wait has to come first, as a process still running has no final exit code to give.
  WaitForSingleObject(process.get(), INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.get(), &code);
  return static_cast<int>(code);
}

// Reads up to `limit` bytes from the pipe, then leaves.
std::string read_pipe(owned_handle& pipe, std::size_t limit) {
  std::string taken(limit, '\0');
  std::size_t done = 0;
  DWORD got = 0;
  // One read may return less than asked, so the loop goes on until the limit. It ends early when
  // ReadFile fails, as it does once the writing end is closed and the pipe is drained. A limit of
  // 0 reads nothing.
  while (done < limit &&
         ReadFile(pipe.get(), &taken[done], static_cast<DWORD>(limit - done), &got, nullptr) &&
         got > 0) {
    done += got;
  }
  // Closing here, possibly while the child still runs, is the reader's leaving: later writes by
  // the child fail.
  pipe.close();
  taken.resize(done);
  return taken;
}

// Runs seqlist with its standard output into a pipe whose reader takes `limit` bytes.
command_result run_into_pipe(const windows_run& run, const child_streams& others,
                             const std::string& err_path) {
  HANDLE read_end = nullptr;
  HANDLE write_end = nullptr;
  if (!CreatePipe(&read_end, &write_end, &inheritable, 0)) throw std::runtime_error("no pipe");
  owned_handle reader(read_end);
  owned_handle writer(write_end);
  // Only the child holds the writing end, so that the reader's leaving breaks the pipe.
  SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
  owned_handle process =
      start(seqlist_binary(), run.args, scratch_dir(), {others.in, write_end, others.err});
  // This must follow start, which lets the child inherit the handle. Were it left open, a child
  // that writes less than the limit would leave read_pipe waiting forever.
  writer.close();
  std::string taken = read_pipe(reader, run.pipe_bytes);
  // Waiting before the pipe is read and closed could hang, with the child blocked on a full pipe.
  int status = exit_code(process);
  return {taken, read_file(err_path), status};
}

}  // namespace

const std::string& seqlist_binary() {
  // Made absolute because the child is started with another working directory.
  static const std::string path =
      std::filesystem::absolute(SEQLIST_BINARY).make_preferred().string();
  return path;
}

const std::string& seqbuild_binary() {
  static const std::string path =
      std::filesystem::absolute(SEQBUILD_BINARY).make_preferred().string();
  return path;
}

int run_to_files(const std::string& program, const std::vector<std::string>& args,
                 const std::string& dir, const std::string& in_path, const std::string& out,
                 const std::string& err) {
  owned_handle in = open_for_child(in_path.empty() ? "NUL" : in_path, GENERIC_READ, OPEN_EXISTING);
  owned_handle out_file = open_for_child(out, GENERIC_WRITE, CREATE_ALWAYS);
  owned_handle err_file = open_for_child(err, GENERIC_WRITE, CREATE_ALWAYS);
  // The three handles stay open until the child has ended and close on return, before the caller
  // reads the files.
  return exit_code(start(program, args, dir, {in.get(), out_file.get(), err_file.get()}));
}

command_result run_seqlist_windows(const windows_run& run) {
  const std::string out_path = scratch_dir() + "\\stdout";
  const std::string err_path = scratch_dir() + "\\stderr";
  if (run.output == output_to::file) {
    int status = run_to_files(seqlist_binary(), run.args, scratch_dir(), "", out_path, err_path);
    return {read_file(out_path), read_file(err_path), status};
  }
  owned_handle in = open_for_child("NUL", GENERIC_READ, OPEN_EXISTING);
  owned_handle err_file = open_for_child(err_path, GENERIC_WRITE, CREATE_ALWAYS);
  if (run.output == output_to::pipe) {
    return run_into_pipe(run, {in.get(), nullptr, err_file.get()}, err_path);
  }
  // Left as it is for no_handle, so the child gets INVALID_HANDLE_VALUE as its standard output.
  owned_handle out_file;
  if (run.output == output_to::read_only_file) {
    open_for_child(out_path, GENERIC_WRITE, CREATE_ALWAYS);  // an empty file, closed again
    // Opened for reading only, so the child's writes to it are refused.
    out_file = open_for_child(out_path, GENERIC_READ, OPEN_EXISTING);
  }
  owned_handle process =
      start(seqlist_binary(), run.args, scratch_dir(), {in.get(), out_file.get(), err_file.get()});
  int status = exit_code(process);
  // Reading the file back shows whether anything reached it; with no handle there is no file, and
  // the output is an empty string.
  return {run.output == output_to::read_only_file ? read_file(out_path) : std::string(),
          read_file(err_path), status};
}

}  // namespace seqlist::testing
