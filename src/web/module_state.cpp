/*
 * Keeps one result for the whole module: a call replaces it through fresh_result, and the exported
 * functions then read its parts.
 */
#include "web/module_state.h"

#include <emscripten.h>

#include <cstddef>

namespace seqlist::web {
namespace {

call_result last_result;

}  // namespace

call_result& fresh_result() {
  last_result = call_result{};
  return last_result;
}

}  // namespace seqlist::web

extern "C" {

// The pointer holds only until the next fresh_result; the bytes may include zeros, so their length
// comes from seqlist_result_size.
EMSCRIPTEN_KEEPALIVE const char* seqlist_result_data() {
  return seqlist::web::last_result.bytes.data();
}

EMSCRIPTEN_KEEPALIVE std::size_t seqlist_result_size() {
  return seqlist::web::last_result.bytes.size();
}

EMSCRIPTEN_KEEPALIVE long seqlist_error_line() {
  return seqlist::web::last_result.error_line;
}

}  // extern "C"
