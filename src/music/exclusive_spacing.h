// exclusive-spacing: an exclusive message that starts less than 40 ms after the one before it,
// which the first MT-32s cannot take in: they lose data ("Exc. Checksum Error") or overflow
// their buffer.
#pragma once

#include <optional>

#include "music/target_check.h"

namespace seqlist::music {

class exclusive_spacing {
 public:
  explicit exclusive_spacing(const target_context& context) : context_(context) {}
  void add(std::int64_t track, const strict::event& e, double seconds);

 private:
  struct sent {
    std::uint64_t tick;
    double seconds;
  };
  target_context context_;
  std::optional<sent> last_;
};

}  // namespace seqlist::music
