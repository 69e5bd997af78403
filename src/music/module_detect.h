// The tone generator a file is made for, from what its exclusive messages ask for: GS or XG
// over GM2 and GM, GM2 over GM, the first sent where GS and XG messages both stand, and MT-32
// only where none of the others does.
#pragma once

#include "strict/event.h"

namespace seqlist::music {

class module_detect {
 public:
  // Takes the file's events in the order they are sent.
  void add(const strict::event& e) {
    if (e.status == 0xF0) add_exclusive(e);
  }
  // "GM", "GM2", "GS", "XG", "MT-32"; null where no message asks for one.
  const char* module() const;

 private:
  void add_exclusive(const strict::event& e);

  unsigned seen_ = 0;            // family bits
  unsigned first_gs_or_xg_ = 0;  // the family of the first GS or XG message
};

}  // namespace seqlist::music
