# Three fuzz targets: fuzz/list_target.cpp lists arbitrary bytes in both time modes,
# fuzz/rebuild_target.cpp rebuilds them as a listing and rebuilds their listings, and
# fuzz/repair_target.cpp repairs them as a MIDI file and repairs the result again. With
# SEQLIST_FUZZ (clang, with SEQLIST_SANITIZE) each links libFuzzer, as NAME_fuzz; every other
# build makes each a replay program, NAME_fuzz_replay, that runs the saved crash inputs and the
# seed corpus as a test. seqlist_fuzz_seeds writes the seed corpus from the tests' bad-input
# fixtures and the sample, with their listings for the rebuild's target.
option(SEQLIST_FUZZ "Build the libFuzzer targets (clang, needs SEQLIST_SANITIZE)" OFF)
if(SEQLIST_FUZZ AND NOT SEQLIST_SANITIZE)
  message(FATAL_ERROR "SEQLIST_FUZZ needs SEQLIST_SANITIZE=ON")
endif()

add_executable(seqlist_fuzz_seeds fuzz/write_seeds.cpp tests/support/midi_bytes.cpp)
target_include_directories(seqlist_fuzz_seeds PRIVATE tests)
target_link_libraries(seqlist_fuzz_seeds PRIVATE seqlist_core sample_midi)
seqlist_host_files(seqlist_fuzz_seeds)
set(SEQLIST_SEED_DIR ${CMAKE_CURRENT_BINARY_DIR}/fuzz-seeds)
if(SEQLIST_TESTS AND NOT SEQLIST_FUZZ)
  add_test(NAME fuzz_seeds COMMAND seqlist_fuzz_seeds ${SEQLIST_SEED_DIR})
  set_tests_properties(fuzz_seeds PROPERTIES FIXTURES_SETUP fuzz_seeds)
endif()

# Coverage feedback for the code under test; libFuzzer's main comes with the link.
if(SEQLIST_FUZZ)
  target_compile_options(seqlist_core PRIVATE -fsanitize=fuzzer-no-link)
  target_compile_options(seqbuild_core PRIVATE -fsanitize=fuzzer-no-link)
  foreach(layer writer_core strict_core repair_core)
    target_compile_options(${layer} PRIVATE -fsanitize=fuzzer-no-link)
  endforeach()
endif()

# seqlist_fuzz_target(NAME SOURCE LIBRARY TEST): the fuzzer NAME_fuzz, or the replay program
# NAME_fuzz_replay and its test TEST.
function(seqlist_fuzz_target name source library test)
  add_library(${name}_fuzz_target OBJECT ${source})
  target_link_libraries(${name}_fuzz_target PUBLIC ${library})
  if(SEQLIST_FUZZ)
    add_executable(${name}_fuzz $<TARGET_OBJECTS:${name}_fuzz_target>)
    target_link_libraries(${name}_fuzz PRIVATE ${library})
    target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer)
    return()
  endif()
  add_executable(${name}_fuzz_replay fuzz/replay_main.cpp $<TARGET_OBJECTS:${name}_fuzz_target>)
  target_link_libraries(${name}_fuzz_replay PRIVATE ${library})
  seqlist_host_files(${name}_fuzz_replay)
  if(SEQLIST_TESTS)
    add_test(NAME ${test}
             COMMAND ${name}_fuzz_replay ${PROJECT_SOURCE_DIR}/fuzz/crashes ${SEQLIST_SEED_DIR})
    set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED fuzz_seeds)
  endif()
endfunction()

seqlist_fuzz_target(seqlist fuzz/list_target.cpp seqlist_core fuzz_replay)
seqlist_fuzz_target(seqbuild fuzz/rebuild_target.cpp seqbuild_core seqbuild_fuzz_replay)
seqlist_fuzz_target(seqrepair fuzz/repair_target.cpp seqbuild_core seqrepair_fuzz_replay)
