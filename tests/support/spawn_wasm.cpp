// Starting the built program from the WebAssembly build of the tests. WebAssembly starts no
// process itself; Node, which runs the tests, starts the program's own build (a .js file) in
// a second Node, the way a user runs it.
#include <emscripten.h>

#include "support/spawn.h"

namespace seqlist::testing {
namespace {

// Node's child_process runs `node program args...` in `dir` with the three files as its
// standard streams. Returns the exit status, 128 + the signal number when a signal ended it,
// or -1 when Node could not start.
// The body is JavaScript, whose === clang-format would split.
// clang-format off
EM_JS(int, node_run_to_files,
      (const char* program, const char* const* args, int count, const char* dir,
       const char* in_path, const char* out_path, const char* err_path),
      {
        var fs = require("fs");
        var argv = [UTF8ToString(program)];
        for (var i = 0; i < count; ++i) argv.push(UTF8ToString(HEAPU32[(args >> 2) + i]));
        var input = UTF8ToString(in_path);
        var files = [
          fs.openSync(input.length === 0 ? "/dev/null" : input, "r"),
          fs.openSync(UTF8ToString(out_path), "w"), fs.openSync(UTF8ToString(err_path), "w")
        ];
        var run = require("child_process")
                      .spawnSync(process.execPath, argv, {cwd : UTF8ToString(dir), stdio : files});
        files.forEach(function(fd) { fs.closeSync(fd); });
        if (run.error) return -1;
        if (run.status !== null) return run.status;
        return 128 + require("os").constants.signals[run.signal];
      });
// clang-format on

}  // namespace

int run_to_files(const std::string& program, const std::vector<std::string>& args,
                 const std::string& dir, const std::string& in, const std::string& out,
                 const std::string& err) {
  std::vector<const char*> arg_texts;
  for (const std::string& arg : args) arg_texts.push_back(arg.c_str());
  return node_run_to_files(program.c_str(), arg_texts.data(), static_cast<int>(arg_texts.size()),
                           dir.c_str(), in.c_str(), out.c_str(), err.c_str());
}

}  // namespace seqlist::testing
