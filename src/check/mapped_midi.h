// A regular file's bytes mapped into memory, where the platform maps files and a chunk ID stands
// near their start: a MIDI file is then read where it lies, not copied into memory first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace seqlist::check {

class mapped_midi {
 public:
  // Maps `file`, which has read nothing yet; nothing where it is no regular file, cannot be
  // mapped, or holds no chunk ID in its first mebibyte (which the caller then looks through
  // without holding it).
  explicit mapped_midi(std::FILE* file);
  mapped_midi(const mapped_midi&) = delete;
  mapped_midi& operator=(const mapped_midi&) = delete;
  ~mapped_midi();

  bool mapped() const { return bytes_ != nullptr; }
  const std::uint8_t* bytes() const { return bytes_; }
  std::size_t size() const { return size_; }

 private:
  std::uint8_t* bytes_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace seqlist::check
