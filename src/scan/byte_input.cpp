/*
 * Feeds a fixed buffer from a byte source; get() and read_block() drain it and refill it once it
 * is empty.
 */
#include "scan/byte_input.h"

#include <algorithm>
#include <cstring>

#include "scan/fatal_stop.h"

namespace seqlist {

long file_source::read(std::uint8_t* dst, std::size_t n) {
  std::size_t got = std::fread(dst, 1, n, file_);
  // Bytes that arrive before an error are still delivered; only a read that gets none reports the
  // failure.
  if (got == 0 && std::ferror(file_)) return -1;
  return static_cast<long>(got);
}

long memory_source::read(std::uint8_t* dst, std::size_t n) {
  std::size_t got = std::min(n, size_ - pos_);
  if (got == 0) return 0;  // an empty source may have no data pointer at all
  std::memcpy(dst, data_ + pos_, got);
  pos_ += got;
  return static_cast<long>(got);
}

bool byte_input::refill() {
  if (at_end_) return false;
  long got = source_.read(buffer_, capacity);
  if (got < 0) throw fatal_stop(fatal_stop::cant_read);
  if (got == 0) {
    at_end_ = true;
    return false;
  }
  pos_ = window_start_ = window_end_ = 0;
  end_ = static_cast<std::size_t>(got);
  return true;
}

bool byte_input::read_block(std::uint8_t* dst, std::size_t n) {
  close_window();
  std::size_t done = 0;
  while (done < n) {
    // With 10 bytes buffered and n = 14, this copies 10, refills, then copies 4.
    if (pos_ == end_ && !refill()) return false;
    std::size_t step = std::min(n - done, end_ - pos_);
    std::memcpy(dst + done, buffer_ + pos_, step);
    pos_ += step;
    done += step;
  }
  // Moves the window start past the copied bytes, else a later close_window() would count them as
  // taken.
  close_window();
  return true;
}

}  // namespace seqlist
