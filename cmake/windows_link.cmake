# How the Windows build links. Every executable, the tests included, is linked statically:
# the C++ runtime, libgcc and the threads library of the posix mingw-w64 compilers would
# otherwise be DLLs that Windows does not ship, and Wine would not find them either.
add_link_options(-static)

# The mingw-w64 C runtime may expand wildcards in the arguments before main() sees them;
# linking CRT_noglob.o turns that off, so that `seqlist *.mid` gets the name as typed, as a
# Windows program should.
execute_process(
  COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=CRT_noglob.o
  OUTPUT_VARIABLE SEQLIST_NOGLOB_OBJECT
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT IS_ABSOLUTE "${SEQLIST_NOGLOB_OBJECT}" OR NOT EXISTS "${SEQLIST_NOGLOB_OBJECT}")
  message(FATAL_ERROR "the compiler does not provide CRT_noglob.o")
endif()
