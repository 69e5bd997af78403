# How the WebAssembly build compiles and links. The code raises exceptions in its normal flow,
# so it uses WebAssembly's own exceptions, which run several times faster than exceptions
# emulated in JavaScript. Every module carries its WebAssembly inside its JavaScript, so that
# nothing is fetched when it loads (Node's fetch takes no file path, and a page opened as a file
# may fetch nothing). Programs and tests run under Node with the host's file system.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1 -sSINGLE_FILE=1)
# node_streams.js makes the host's streams terminals only when they are, and seekable only when
# they can seek.
set(SEQLIST_NODE_STREAMS ${CMAKE_CURRENT_LIST_DIR}/node_streams.js)
set(SEQLIST_NODE_PROGRAM_LINK_OPTIONS -sNODERAWFS=1 -sEXIT_RUNTIME=1
  "SHELL:--pre-js ${SEQLIST_NODE_STREAMS}")
# Node runs the tests, and lists them for gtest_discover_tests, with no option of its own:
# Node 20 rejects the --experimental-wasm-threads that emcmake would pass it.
find_program(SEQLIST_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${SEQLIST_NODE})
