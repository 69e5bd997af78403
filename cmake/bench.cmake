# The generator of large MIDI files that bench/run_benchmark.sh lists to measure the speed.
add_executable(make_large_midi tools/make_large_midi.cpp)
target_include_directories(make_large_midi PRIVATE tools)
