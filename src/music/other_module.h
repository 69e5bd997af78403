// other-module: exclusive messages for another family of modules than the target's, which it
// ignores or misreads. One finding for each maker and model of message, at its first.
#pragma once

#include <cstdint>
#include <vector>

#include "music/target_check.h"

namespace seqlist::music {

class other_module {
 public:
  explicit other_module(const target_context& context) : context_(context) {}
  void add(std::int64_t track, const strict::event& e) {
    if (e.status == 0xF0) add_exclusive(track, e);
  }

 private:
  void add_exclusive(std::int64_t track, const strict::event& e);

  target_context context_;
  std::vector<std::uint32_t> reported_;  // the models found already
};

}  // namespace seqlist::music
