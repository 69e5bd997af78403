/*
 * Runs one decoder on a message copied into the shared scan state and returns its text.
 */
#include "support/decoder_output.h"

#include <algorithm>

#include "scan/output_sink.h"
#include "scan/scan.h"

namespace seqlist::testing {

std::string decoder_text(void (*decoder)(), const bytes& message) {
  string_writer writer;
  output_sink sink(writer);
  begin_listing(sink);
  // A message longer than the buffer is cut to fit.
  std::copy_n(message.begin(), std::min(message.size(), scan.data_buf.size()),
              scan.data_buf.begin());
  decoder();
  sink.flush();
  return writer.text;
}

}  // namespace seqlist::testing
