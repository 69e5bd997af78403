# Cross build for 64-bit Windows with Debian's mingw-w64 compilers (g++-mingw-w64-x86-64-posix).
# The tests run under Wine (wine64), which CTest and the test discovery call as the emulator.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(SEQLIST_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${SEQLIST_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${SEQLIST_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${SEQLIST_MINGW_TRIPLET}-windres)

# Libraries and headers come from the cross toolchain only; programs from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${SEQLIST_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian's wine64 package puts its loader below /usr/lib/wine; the `wine` package adds a
# launcher on the PATH. Wine's own diagnostics would only clutter the tests' output.
find_program(SEQLIST_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(SEQLIST_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env WINEDEBUG=-all ${SEQLIST_WINE})
endif()
