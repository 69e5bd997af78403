// Memory in blocks of a fixed size, for a file that is written out whole once it is ready (to
// a device or a pipe): growing never moves the bytes already stored, as one growing block
// does, copying all of them each time it doubles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "writer/midi_writer.h"

namespace seqlist::writer {

class block_store final : public midi_store {
 public:
  bool append(const std::uint8_t* data, std::size_t n) override;
  bool overwrite(std::int64_t offset, const std::uint8_t* data, std::size_t n) override;

  // Bytes stored so far.
  std::size_t size() const { return size_; }
  // Writes every byte stored to `out`, in order; false when that fails.
  bool write_to(std::FILE* out) const;

 private:
  static constexpr std::size_t block_size = 1 << 20;
  // Left uninitialised, so that memory is taken only as bytes are stored.
  std::vector<std::unique_ptr<std::uint8_t[]>> blocks_;
  std::size_t size_ = 0;
};

}  // namespace seqlist::writer
