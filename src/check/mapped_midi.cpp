#include "check/mapped_midi.h"

#include <algorithm>

#include "rebuild/mapped_file_source.h"
#include "strict/chunk_search.h"

#ifdef SEQLIST_MAPS_FILES
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace seqlist::check {

#ifdef SEQLIST_MAPS_FILES
namespace {

// Where no chunk ID stands in this many bytes, the file is looked through as a stream.
constexpr std::int64_t id_within = std::int64_t{1} << 20;

}  // namespace

mapped_midi::mapped_midi(std::FILE* file) {
  struct stat status;
  int fd = fileno(file);
  // Standard input may stand past the file's start: the stream reads it from there.
  if (fd < 0 || fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0 ||
      lseek(fd, 0, SEEK_CUR) != 0) {
    return;
  }
  auto size = static_cast<std::size_t>(status.st_size);
  void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  if (mapped == MAP_FAILED) return;
  auto* bytes = static_cast<std::uint8_t*>(mapped);
  std::int64_t look = std::min<std::int64_t>(status.st_size, id_within);
  if (strict::find_midi_chunk(bytes, 0, look) == look) {
    munmap(mapped, size);
    return;
  }
  bytes_ = bytes;
  size_ = size;
}

mapped_midi::~mapped_midi() {
  if (bytes_ != nullptr) munmap(bytes_, size_);
}
#else
mapped_midi::mapped_midi(std::FILE*) {}
mapped_midi::~mapped_midi() = default;
#endif

}  // namespace seqlist::check
