/*
 * Serves a file's bytes from a read-only private mapping when it is a regular file with bytes left
 * to read, and otherwise through the stream. The constructor makes the choice once: a null map_
 * afterwards sends read to the stream, gives no bytes in place and makes done_before do nothing.
 */
#include "rebuild/mapped_file_source.h"

#include <algorithm>
#include <cstring>

#ifdef SEQLIST_MAPS_FILES
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace seqlist::rebuild {
namespace {

// Let go only in steps this large at least, so that few calls do it.
constexpr std::size_t release_step = 1 << 20;

std::size_t page_size() {
  long size = sysconf(_SC_PAGESIZE);
  return size > 0 ? static_cast<std::size_t>(size) : 4096;
}

}  // namespace

mapped_file_source::mapped_file_source(std::FILE* file) : stream_(file) {
  map(file);
}

void mapped_file_source::map(std::FILE* file) {
  struct stat status;
  int fd = fileno(file);
  off_t at = fd < 0 ? -1 : ftello(file);
  if (at < 0 || fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= at) {
    return;
  }
  // mmap takes only offsets on a page boundary, so the mapping may begin before the read position:
  // with 4096-byte pages, a position of 5000 maps from 4096 and next_ starts 904 bytes in.
  auto first_page = static_cast<off_t>(static_cast<std::size_t>(at) / page_size() * page_size());
  auto size = static_cast<std::size_t>(status.st_size - first_page);
  void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, first_page);
  if (mapped == MAP_FAILED) return;
  map_ = kept_ = static_cast<std::uint8_t*>(mapped);
  map_size_ = size;
  next_ = map_ + (at - first_page);
  end_ = map_ + size;
}

mapped_file_source::~mapped_file_source() {
  if (map_ != nullptr) munmap(map_, map_size_);
}

void mapped_file_source::done_before(const std::uint8_t* p) {
  if (map_ == nullptr || p < kept_ + release_step) return;
  // Rounds down to whole pages, so the page that holds p stays and kept_ remains page-aligned, as
  // madvise requires.
  std::size_t pages = static_cast<std::size_t>(p - kept_) / page_size() * page_size();
  madvise(kept_, pages, MADV_DONTNEED);
  kept_ += pages;
}

long mapped_file_source::read(std::uint8_t* dst, std::size_t n) {
  if (map_ == nullptr) return stream_.read(dst, n);
  std::size_t got = std::min(n, static_cast<std::size_t>(end_ - next_));
  std::memcpy(dst, next_, got);
  next_ += got;
  return static_cast<long>(got);
}

const std::uint8_t* mapped_file_source::bytes_in_place(std::size_t& n) {
  n = static_cast<std::size_t>(end_ - next_);
  return map_ == nullptr ? nullptr : next_;
}

}  // namespace seqlist::rebuild
#endif
