#include "writer/midi_writer.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace seqlist::writer {

bool file_store::append(const std::uint8_t* data, std::size_t n) {
  return std::fwrite(data, 1, n, file_) == n;
}

namespace {

// Seeks with 64-bit offsets, since a rebuilt file may pass 2 GB.
bool seek(std::FILE* file, std::int64_t offset, int whence) {
#ifdef _WIN32
  return _fseeki64(file, offset, whence) == 0;
#else
  return fseeko(file, static_cast<off_t>(offset), whence) == 0;
#endif
}

}  // namespace

// The file is written in order, so after an overwrite the end is where the next bytes go.
bool file_store::overwrite(std::int64_t offset, const std::uint8_t* data, std::size_t n) {
  return seek(file_, offset, SEEK_SET) && std::fwrite(data, 1, n, file_) == n &&
         seek(file_, 0, SEEK_END);
}

bool memory_store::append(const std::uint8_t* data, std::size_t n) {
  bytes.insert(bytes.end(), data, data + n);
  return true;
}

bool memory_store::overwrite(std::int64_t offset, const std::uint8_t* data, std::size_t n) {
  std::copy(data, data + n, bytes.begin() + static_cast<std::ptrdiff_t>(offset));
  return true;
}

void midi_writer::flush() {
  if (used_ > 0 && !store_.append(buffer_, used_)) throw store_failure{};
  flushed_ += static_cast<std::int64_t>(used_);
  used_ = 0;
}

void midi_writer::write_past_buffer(const std::uint8_t* data, std::size_t n) {
  if (!store_.append(data, n)) throw store_failure{};
  flushed_ += static_cast<std::int64_t>(n);
}

void midi_writer::patch(std::int64_t offset, const std::uint8_t* data, std::size_t n) {
  if (offset < flushed_) {
    // Bytes already handed over are overwritten in the store, the rest in the buffer.
    std::size_t stored = std::min(n, static_cast<std::size_t>(flushed_ - offset));
    if (!store_.overwrite(offset, data, stored)) throw store_failure{};
    offset += static_cast<std::int64_t>(stored);
    data += stored;
    n -= stored;
  }
  std::memcpy(buffer_ + (offset - flushed_), data, n);
}

}  // namespace seqlist::writer
