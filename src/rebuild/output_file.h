// The files seqbuild reads and writes, and what differs between platforms about them.
#pragma once

#include <cstdio>
#include <string>

namespace seqlist::rebuild {

// Sets a standard stream to binary mode, where the platform has a text mode.
void set_binary(std::FILE* stream);

// True when the stream is a terminal.
bool is_terminal(std::FILE* stream);

// True when `path` names something other than a regular file (a device or a pipe), which is
// written in place rather than replaced.
bool is_special_file(const std::string& path);

// True when `path` names the file open as `stream`, by whatever path or hard link.
bool names_open_file(std::FILE* stream, const std::string& path);

// A new file beside `target` that takes its place on commit(); removed unless committed, so
// that `target` is either untouched or wholly replaced, even when a signal stops the process.
class replacement_file {
 public:
  explicit replacement_file(const std::string& target);
  replacement_file(const replacement_file&) = delete;
  replacement_file& operator=(const replacement_file&) = delete;
  ~replacement_file();

  // The open file, or null when it could not be made (errno tells why).
  std::FILE* file() const { return file_; }
  // Closes the file and renames it to the target; false on failure (errno tells why).
  bool commit();

 private:
  std::string target_;
  std::string temp_;
  std::FILE* file_ = nullptr;  // null once committed
  int removal_token_ = -1;     // the temporary file's registration for removal on a signal
};

}  // namespace seqlist::rebuild
