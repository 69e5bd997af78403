// The fuzz target: lists arbitrary bytes in both time modes inside one process, with the output
// captured. Besides the sanitizers' own checks it holds the listing to what every input must
// give: both modes stop at the same point with the same status, and listing the same bytes
// again gives the same text, so nothing of one listing leaks into the next.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "scan/byte_input.h"
#include "scan/listing.h"
#include "scan/output_sink.h"

namespace {

struct captured {
  std::string text;
  int status;
};

captured list_bytes(const std::uint8_t* data, std::size_t size, int total_mode) {
  seqlist::memory_source source(data, size);
  seqlist::byte_input in(source);
  seqlist::string_writer writer;
  seqlist::output_sink sink(writer);
  int status = seqlist::list_file(in, sink, total_mode);
  return {std::move(writer.text), status};
}

std::size_t line_count(const std::string& text) {
  std::size_t lines = 0;
  for (char c : text) lines += c == '\n';
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  captured delta = list_bytes(data, size, 0);
  captured total = list_bytes(data, size, 1);
  // The modes differ only in the mode line and the numbers of the time column.
  if (delta.status != total.status || line_count(delta.text) != line_count(total.text)) {
    std::abort();
  }
  captured again = list_bytes(data, size, 0);
  if (again.text != delta.text || again.status != delta.status) std::abort();
  return 0;
}
