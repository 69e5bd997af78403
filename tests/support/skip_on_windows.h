// Skips the rest of a test in the Windows build, saying why: for what Windows has no
// equivalent of, or what a Windows test of its own checks there.
#pragma once

#include <gtest/gtest.h>

#ifdef _WIN32
#define SEQLIST_SKIP_ON_WINDOWS(reason) GTEST_SKIP() << (reason)
#else
#define SEQLIST_SKIP_ON_WINDOWS(reason) static_cast<void>(0)
#endif
