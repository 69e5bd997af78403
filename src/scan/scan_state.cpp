#include "scan/scan.h"

namespace seqlist {

scan_state scan;

void begin_listing(output_sink& sink) {
  scan = scan_state{};
  // Set after the reset, which leaves the sink pointer null.
  scan.out = &sink;
}

}  // namespace seqlist
