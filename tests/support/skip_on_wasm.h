// Skips the rest of a test in the WebAssembly build, saying why: for what a WebAssembly module
// cannot do under Node, such as start a shell, open a device or start a thread.
#pragma once

#include <gtest/gtest.h>

#ifdef __EMSCRIPTEN__
#define SEQLIST_SKIP_ON_WASM(reason) GTEST_SKIP() << (reason)
#else
#define SEQLIST_SKIP_ON_WASM(reason) static_cast<void>(0)
#endif
