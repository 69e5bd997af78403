// list(): seqlist's output for a file held in memory, handed to JavaScript block by block.
#include <emscripten.h>

#include <cstddef>
#include <cstdint>

#include "scan/byte_input.h"
#include "scan/listing.h"
#include "scan/output_sink.h"
#include "web/module_state.h"

namespace {

// Hands a block of the listing to the JavaScript that called: Module.takeOutput copies it into
// the result it builds, so that the listing, which can be a hundred times the file's size,
// never piles up in the module's memory and is copied once.
EM_JS(void, hand_output_to_caller, (const char* data, std::size_t size),
      { Module.takeOutput(data, size); });

class caller_writer final : public seqlist::byte_writer {
 public:
  bool write(const char* data, std::size_t n) override {
    hand_output_to_caller(data, n);
    return true;
  }
};

}  // namespace

extern "C" {

// Lists the `size` bytes at `data` as `seqlist [/t] NAME` does, NAME being the `name_size` bytes
// at `name`, handing the listing to Module.takeOutput. Returns seqlist's exit status.
EMSCRIPTEN_KEEPALIVE int seqlist_list(const std::uint8_t* data, std::size_t size, const char* name,
                                      std::size_t name_size, int total_mode) {
  using namespace seqlist;
  web::fresh_result();
  caller_writer writer;
  output_sink sink(writer);
  sink.text("filename=");
  sink.bytes(name, name_size);
  sink.chr('\n');
  memory_source source(data, size);
  byte_input in(source);
  return list_file(in, sink, total_mode);
}

}  // extern "C"
