# Two fuzz targets: fuzz/list_target.cpp lists arbitrary bytes in both time modes, and
# fuzz/rebuild_target.cpp rebuilds them as a listing and rebuilds their listings. With
# SEQLIST_FUZZ (clang, with SEQLIST_SANITIZE) each links libFuzzer, as seqlist_fuzz and
# seqbuild_fuzz; every other build makes each a replay program that runs the saved crash inputs
# and the seed corpus as a test. seqlist_fuzz_seeds writes the seed corpus from the tests'
# bad-input fixtures and the sample, with their listings for the rebuild's target.
option(SEQLIST_FUZZ "Build the libFuzzer target seqlist_fuzz (clang, needs SEQLIST_SANITIZE)" OFF)

add_library(seqlist_fuzz_target OBJECT fuzz/list_target.cpp)
target_link_libraries(seqlist_fuzz_target PUBLIC seqlist_core)
add_library(seqbuild_fuzz_target OBJECT fuzz/rebuild_target.cpp)
target_link_libraries(seqbuild_fuzz_target PUBLIC seqbuild_core)

add_executable(seqlist_fuzz_seeds fuzz/write_seeds.cpp tests/support/midi_bytes.cpp)
target_include_directories(seqlist_fuzz_seeds PRIVATE tests)
target_link_libraries(seqlist_fuzz_seeds PRIVATE seqlist_core sample_midi)

if(SEQLIST_FUZZ)
  if(NOT SEQLIST_SANITIZE)
    message(FATAL_ERROR "SEQLIST_FUZZ needs SEQLIST_SANITIZE=ON")
  endif()
  # Coverage feedback for the code under test; libFuzzer's main comes with the link.
  target_compile_options(seqlist_core PRIVATE -fsanitize=fuzzer-no-link)
  target_compile_options(seqbuild_core PRIVATE -fsanitize=fuzzer-no-link)
  add_executable(seqlist_fuzz $<TARGET_OBJECTS:seqlist_fuzz_target>)
  target_link_libraries(seqlist_fuzz PRIVATE seqlist_core)
  target_link_options(seqlist_fuzz PRIVATE -fsanitize=fuzzer)
  add_executable(seqbuild_fuzz $<TARGET_OBJECTS:seqbuild_fuzz_target>)
  target_link_libraries(seqbuild_fuzz PRIVATE seqbuild_core)
  target_link_options(seqbuild_fuzz PRIVATE -fsanitize=fuzzer)
else()
  add_executable(seqlist_fuzz_replay fuzz/replay_main.cpp $<TARGET_OBJECTS:seqlist_fuzz_target>)
  target_link_libraries(seqlist_fuzz_replay PRIVATE seqlist_core)
  add_executable(seqbuild_fuzz_replay fuzz/replay_main.cpp $<TARGET_OBJECTS:seqbuild_fuzz_target>)
  target_link_libraries(seqbuild_fuzz_replay PRIVATE seqbuild_core)
  if(SEQLIST_TESTS)
    set(SEQLIST_SEED_DIR ${CMAKE_CURRENT_BINARY_DIR}/fuzz-seeds)
    add_test(NAME fuzz_seeds COMMAND seqlist_fuzz_seeds ${SEQLIST_SEED_DIR})
    add_test(NAME fuzz_replay
             COMMAND seqlist_fuzz_replay ${PROJECT_SOURCE_DIR}/fuzz/crashes ${SEQLIST_SEED_DIR})
    add_test(NAME seqbuild_fuzz_replay
             COMMAND seqbuild_fuzz_replay ${PROJECT_SOURCE_DIR}/fuzz/crashes ${SEQLIST_SEED_DIR})
    set_tests_properties(fuzz_seeds PROPERTIES FIXTURES_SETUP fuzz_seeds)
    set_tests_properties(fuzz_replay seqbuild_fuzz_replay PROPERTIES FIXTURES_REQUIRED fuzz_seeds)
  endif()
endif()
