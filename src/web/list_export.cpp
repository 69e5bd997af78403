// list(): seqlist's output for a file held in memory, handed to JavaScript block by block.
#include <emscripten.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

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

// Hands the listing on, noting where each of its lines starts on the way when `note_starts`,
// so that the page has its lines without a pass of its own over the listing.
class caller_writer final : public seqlist::byte_writer {
 public:
  explicit caller_writer(bool note_starts) : note_starts_(note_starts) {}
  bool write(const char* data, std::size_t n) override {
    if (note_starts_) note_line_starts(data, n);
    hand_output_to_caller(data, n);
    return true;
  }

  // The offset of every line's first byte, as 32-bit numbers. A listing ends with a newline,
  // which starts no line.
  std::string line_starts() {
    if (!starts_.empty() && starts_.back() == written_) starts_.pop_back();
    return std::string(reinterpret_cast<const char*>(starts_.data()),
                       starts_.size() * sizeof(std::uint32_t));
  }

 private:
  // Eight bytes at a time: each newline among them is found by its bit in a mask of the
  // word's newline bytes, most words having none.
  void note_line_starts(const char* data, std::size_t n) {
    if (written_ == 0 && n > 0) starts_.push_back(0);
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
      std::uint64_t word;
      std::memcpy(&word, data + i, 8);
      for (std::uint64_t found = newline_bytes(word); found != 0; found &= found - 1) {
        auto byte = static_cast<std::size_t>(__builtin_ctzll(found) / 8);
        starts_.push_back(static_cast<std::uint32_t>(written_ + i + byte + 1));
      }
    }
    for (; i < n; ++i) {
      if (data[i] == '\n') starts_.push_back(static_cast<std::uint32_t>(written_ + i + 1));
    }
    written_ += n;
  }

  // The top bit of each byte of `word` that is a newline (the word read little-endian).
  static std::uint64_t newline_bytes(std::uint64_t word) {
    constexpr std::uint64_t low_bits = 0x7F7F7F7F7F7F7F7Fu;
    std::uint64_t zeros = word ^ 0x0A0A0A0A0A0A0A0Au;  // a zero byte where a newline was
    return ~(((zeros & low_bits) + low_bits) | zeros | low_bits);
  }

  bool note_starts_;
  std::vector<std::uint32_t> starts_;
  std::size_t written_ = 0;
};

}  // namespace

extern "C" {

// Lists the `size` bytes at `data` as `seqlist [/t] NAME` does, NAME being the `name_size` bytes
// at `name`, handing the listing to Module.takeOutput; with `line_starts`, the result holds
// where its lines start (see caller_writer::line_starts). Returns seqlist's exit status.
EMSCRIPTEN_KEEPALIVE int seqlist_list(const std::uint8_t* data, std::size_t size, const char* name,
                                      std::size_t name_size, int total_mode, int line_starts) {
  using namespace seqlist;
  caller_writer writer(line_starts != 0);
  output_sink sink(writer);
  sink.text("filename=");
  sink.bytes(name, name_size);
  sink.chr('\n');
  memory_source source(data, size);
  byte_input in(source);
  int status = list_file(in, sink, total_mode);
  web::fresh_result().bytes = writer.line_starts();
  return status;
}

}  // extern "C"
