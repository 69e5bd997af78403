/*
 * Starts a program through the shell, with every word quoted, and waits for it to end. The
 * redirections apply after the cd, so relative stream paths are taken from dir.
 */
#include <sys/wait.h>

#include <cstdlib>

#include "support/spawn.h"

namespace seqlist::testing {
namespace {

std::string shell_quote(const std::string& s) {
  std::string quoted = "'";
  // A quote cannot stand inside single quotes, so it closes them, adds an escaped quote and
  // reopens: it's becomes 'it'\''s'.
  for (char c : s) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

int run_to_files(const std::string& program, const std::vector<std::string>& args,
                 const std::string& dir, const std::string& in, const std::string& out,
                 const std::string& err) {
  std::string command = "cd " + shell_quote(dir) + " && " + shell_quote(program);
  for (const std::string& arg : args) command += " " + shell_quote(arg);
  command += " >" + shell_quote(out) + " 2>" + shell_quote(err) + " <" +
             shell_quote(in.empty() ? "/dev/null" : in);
  int raw = std::system(command.c_str());
  // The status is the shell's own; the signal branch applies when that process itself was ended by
  // a signal.
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
}

}  // namespace seqlist::testing
