// decodeText() and encodeText(): the listing's Shift_JIS texts to and from display text, through
// the project's own table.
#include <emscripten.h>

#include <cstddef>
#include <string_view>

#include "rebuild/shift_jis_text.h"
#include "web/module_state.h"

extern "C" {

// The UTF-8 display text of the `size` Shift_JIS bytes at `data`, into the result.
EMSCRIPTEN_KEEPALIVE void seqlist_decode_text(const char* data, std::size_t size) {
  using namespace seqlist;
  web::fresh_result().bytes = rebuild::display_from_shift_jis(std::string_view(data, size));
}

// The Shift_JIS bytes of the `size` bytes of UTF-8 at `data`, into the result. Returns 1, or 0
// when the text holds a character that Shift_JIS lacks.
EMSCRIPTEN_KEEPALIVE int seqlist_encode_text(const char* data, std::size_t size) {
  using namespace seqlist;
  return rebuild::shift_jis_from_utf8(std::string_view(data, size), web::fresh_result().bytes) ? 1
                                                                                               : 0;
}

}  // extern "C"
