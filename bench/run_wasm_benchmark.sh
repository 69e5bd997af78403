#!/usr/bin/env bash
# The WebAssembly build side by side with the native programs, in one run: the module's listing
# and rebuild of a generated file of 10^6 events against seqlist's and seqbuild's
# (bench/wasm_vs_native.mjs), then the page's time to its first screen for the same size of
# file, in headless Chromium (the browser test of large files, which prints it).
#
# usage: bench/run_wasm_benchmark.sh [RUNS]    (rounds of runs, default 5; times are medians)
#
# Builds build/release and build/wasm first; needs what the wasm preset needs (emscripten,
# Node, npm and Chromium: see the README).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
bench=build/bench
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --preset release >/dev/null
cmake --build --preset release --target seqlist seqbuild seqcheck make_large_midi >/dev/null
cmake --preset wasm >/dev/null
cmake --build --preset wasm --target seqlist_page >/dev/null
mkdir -p "$bench"
midi=$bench/events-1e6.mid
[ -f "$midi" ] || build/release/make_large_midi --events 1000000 "$midi"

node bench/wasm_vs_native.mjs build/wasm/package build/release "$midi" "$scratch" "$runs"
echo

# The browser test needs its package, which the wasm test preset installs.
ctest --preset wasm -R page_browser_packages >/dev/null
SEQLIST_PAGE=$PWD/build/wasm/page/seqlist.html SEQLIST_NATIVE_DIR=$PWD/build/release \
  SEQLIST_BROWSER_WORK=$scratch/browser \
  node --test --test-reporter=tap tests/browser/large.test.mjs 2>&1 |
  grep -E "first screen|^# (pass|fail)"
