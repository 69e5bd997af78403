# SEQLIST_PROGRAMS: the programs the project ships, seqlist and, once their targets are
# defined, seqbuild and seqcheck. Install rules, packages and the checks of the Windows build go over this list.
set(SEQLIST_PROGRAMS seqlist)
foreach(program seqbuild seqcheck)
  if(TARGET ${program})
    list(APPEND SEQLIST_PROGRAMS ${program})
  endif()
endforeach()

# seqlist_host_files(TARGET): in the WebAssembly build, TARGET runs under Node with the host's
# file system (cmake/wasm.cmake), as the programs, the tests and the fuzz replays do.
function(seqlist_host_files target)
  if(EMSCRIPTEN)
    target_link_options(${target} PRIVATE ${SEQLIST_NODE_PROGRAM_LINK_OPTIONS})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${SEQLIST_NODE_STREAMS})
  endif()
endfunction()

foreach(program IN LISTS SEQLIST_PROGRAMS)
  # Loading and relocating the shared C++ runtime costs about as much as listing a small file,
  # and users list whole folders of them. The sanitizers bring their own runtime and need the
  # shared one. The Windows build links everything statically anyway (windows_link.cmake).
  if(SEQLIST_STATIC_RUNTIME AND NOT SEQLIST_SANITIZE AND NOT WIN32 AND NOT EMSCRIPTEN)
    target_link_options(${program} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
  if(WIN32)
    target_link_options(${program} PRIVATE ${SEQLIST_NOGLOB_OBJECT})
  endif()
  seqlist_host_files(${program})
endforeach()
