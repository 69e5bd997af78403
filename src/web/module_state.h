// The module's one piece of state: what the last call gave, which JavaScript reads back from the
// module's memory before it makes the next call.
#pragma once

#include <string>

namespace seqlist::web {

struct call_result {
  std::string bytes;    // the call's output: a listing, a file, a message, JSON Lines...
  long error_line = 0;  // for a refused listing, the line (from 1) that bytes describe
};

// The result, emptied for a call that starts now.
call_result& fresh_result();

}  // namespace seqlist::web
