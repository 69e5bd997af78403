// The listing file's bytes mapped into memory, where the platform can map them, so that the
// listing is read where it lies instead of being copied block by block into a buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "scan/byte_input.h"

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
#define SEQLIST_MAPS_FILES 1
#endif

namespace seqlist::rebuild {

#ifdef SEQLIST_MAPS_FILES
// The bytes of a stream from its position to its end: mapped when the stream is a regular
// file that can be (and then given in place), else read from the stream. The stream's own
// position stays where it was while the mapping is read. The pages already read are let go
// as the reading moves on, so that the memory the process holds stays small, however long the
// file.
class mapped_file_source final : public byte_source {
 public:
  explicit mapped_file_source(std::FILE* file);
  mapped_file_source(const mapped_file_source&) = delete;
  mapped_file_source& operator=(const mapped_file_source&) = delete;
  ~mapped_file_source() override;

  long read(std::uint8_t* dst, std::size_t n) override;
  const std::uint8_t* bytes_in_place(std::size_t& n) override;
  void done_before(const std::uint8_t* p) override;

 private:
  void map(std::FILE* file);

  file_source stream_;
  std::uint8_t* map_ = nullptr;  // the mapping, from the page of the stream's position
  std::size_t map_size_ = 0;
  const std::uint8_t* next_ = nullptr;  // the next byte, of those mapped
  const std::uint8_t* end_ = nullptr;
  std::uint8_t* kept_ = nullptr;  // the first page not yet let go
};
#else
// Where files are not mapped, the stream is read as it stands.
using mapped_file_source = file_source;
#endif

}  // namespace seqlist::rebuild
