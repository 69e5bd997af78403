#!/usr/bin/env bash
# Builds the libFuzzer target with clang-14 (address and undefined-behaviour sanitizers) and
# fuzzes for a bounded time from the seed corpus. A crash, a sanitizer report, a leak, a
# timeout or running out of memory fails the run; the input that did it is printed and kept
# under BUILD/artifacts/ (save it under fuzz/crashes/ and it replays as a test).
# usage: fuzz/run_fuzzer.sh [BUILD] [SECONDS]    (defaults: build/fuzz 120)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/fuzz}
seconds=${2:-120}

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSEQLIST_FUZZ=ON -DSEQLIST_SANITIZE=ON -DSEQLIST_TESTS=OFF -DSEQLIST_WERROR=OFF
cmake --build "$build" -j "$(nproc)" --target seqlist_fuzz seqlist_fuzz_seeds

rm -rf "$build/seeds" "$build/artifacts"
mkdir -p "$build/corpus" "$build/artifacts"
"$build/seqlist_fuzz_seeds" "$build/seeds"

if ! "$build/seqlist_fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  -rss_limit_mb=2048 -dict=fuzz/seqlist.dict -artifact_prefix="$build/artifacts/" \
  -print_final_stats=1 "$build/corpus" "$build/seeds" 2>"$build/fuzz.log"; then
  tail -n 80 "$build/fuzz.log"
  for input in "$build"/artifacts/*; do
    [ -e "$input" ] || continue
    echo "failing input $input:"
    od -An -tx1 "$input" | head -n 40
  done
  echo "fuzzing failed: save the input under fuzz/crashes/ so that it replays as a test"
  exit 1
fi
grep -E '^(Done|stat::)' "$build/fuzz.log"
