# The generator of large MIDI files that bench/run_benchmark.sh lists to measure the speed.
add_executable(make_large_midi tools/make_large_midi.cpp)
