// list(): seqlist's output for a file held in memory.
#include <emscripten.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "scan/byte_input.h"
#include "scan/listing.h"
#include "scan/output_sink.h"
#include "web/module_state.h"

extern "C" {

// Lists the `size` bytes at `data` as `seqlist [/t] NAME` does, NAME being the `name_size` bytes
// at `name`, into the result. Returns seqlist's exit status.
EMSCRIPTEN_KEEPALIVE int seqlist_list(const std::uint8_t* data, std::size_t size, const char* name,
                                      std::size_t name_size, int total_mode) {
  using namespace seqlist;
  web::call_result& result = web::fresh_result();
  string_writer writer;
  // A listing of events takes about 12 bytes for each byte of the file: room made at once spares
  // the copies of a growing string, up to a size that leaves the module's memory room to grow.
  constexpr std::size_t listing_per_file_byte = 12;
  constexpr std::size_t most_reserved = std::size_t{512} << 20;
  writer.text.reserve(std::min(size, most_reserved / listing_per_file_byte) *
                      listing_per_file_byte);
  output_sink sink(writer);
  sink.text("filename=");
  sink.bytes(name, name_size);
  sink.chr('\n');
  memory_source source(data, size);
  byte_input in(source);
  int status = list_file(in, sink, total_mode);
  result.bytes = std::move(writer.text);
  return status;
}

}  // extern "C"
