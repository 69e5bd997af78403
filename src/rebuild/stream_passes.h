// A stream's bytes from their start, once for each pass over them: seqbuild --standard reads
// its listing up to three times, seqcheck a file to check it, to place its findings and to
// repair it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "scan/byte_input.h"

namespace seqlist::rebuild {

// Read from the stream itself where it can go back to where it stood at first, else (standard
// input from a pipe, say) from a copy in memory, made on the first pass.
class stream_passes {
 public:
  explicit stream_passes(std::FILE* stream)
      : stream_(stream),
        seekable_(std::fseek(stream, 0, SEEK_CUR) == 0 && std::fgetpos(stream, &start_) == 0) {}

  // A source over the bytes from their start.
  std::unique_ptr<byte_source> from_start();
  // True when a read of the stream failed.
  bool failed() const { return std::ferror(stream_) != 0; }

 private:
  void copy_whole_stream();

  std::FILE* stream_;
  std::fpos_t start_{};
  bool seekable_;
  bool first_ = true;
  std::vector<std::uint8_t> copy_;
};

}  // namespace seqlist::rebuild
