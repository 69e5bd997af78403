// Whether this build can start threads: WebAssembly built without -pthread has std::thread, but
// none starts, and its work is done on the calling thread.
#pragma once

namespace seqlist::strict {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool threads_start = false;
#else
constexpr bool threads_start = true;
#endif

}  // namespace seqlist::strict
