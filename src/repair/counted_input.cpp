#include "repair/counted_input.h"

#include <algorithm>
#include <cstring>

namespace seqlist::repair {

bool counted_input::refill() {
  if (done_) return false;
  buffered_at_ += static_cast<std::int64_t>(end_);
  pos_ = end_ = 0;
  long got = source_.read(buffer_.data(), capacity);
  if (got <= 0) {
    done_ = true;  // the end of the file, or a failure the caller learns of from the source
    return false;
  }
  end_ = static_cast<std::size_t>(got);
  return true;
}

std::int64_t counted_input::pass(std::int64_t n, std::uint8_t* dst) {
  std::int64_t got = 0;
  while (got < n && (pos_ < end_ || refill())) {
    auto step = static_cast<std::size_t>(std::min<std::int64_t>(n - got, end_ - pos_));
    if (dst != nullptr) std::memcpy(dst + got, buffer_.data() + pos_, step);
    pos_ += step;
    got += static_cast<std::int64_t>(step);
  }
  return got;
}

}  // namespace seqlist::repair
