// A file's bytes from their start, once for each pass over them: the check, the placing of its
// findings on listing lines, the repair.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "scan/byte_input.h"

namespace seqlist::check {

// The file's bytes from their start, once for each pass: read from the file itself where it can
// go back to its start, else (a pipe, say) from a copy in memory, made on the first pass.
class file_passes {
 public:
  explicit file_passes(std::FILE* file)
      : stream_(file), seekable_(std::fseek(file, 0, SEEK_CUR) == 0) {}

  byte_source& from_start() {
    if (seekable_) {
      if (!first_) std::fseek(stream_, 0, SEEK_SET);
      first_ = false;
      file_.emplace(stream_);
      return *file_;
    }
    if (first_) copy_whole_file();
    first_ = false;
    memory_.emplace(copy_.data(), copy_.size());
    return *memory_;
  }
  bool failed() const { return std::ferror(stream_) != 0; }

 private:
  void copy_whole_file() {
    std::uint8_t block[1 << 16];
    for (std::size_t got; (got = std::fread(block, 1, sizeof block, stream_)) > 0;) {
      copy_.insert(copy_.end(), block, block + got);
    }
  }

  std::FILE* stream_;
  bool seekable_;
  bool first_ = true;
  std::optional<file_source> file_;
  std::optional<memory_source> memory_;
  std::vector<std::uint8_t> copy_;
};

}  // namespace seqlist::check
