#!/usr/bin/env bash
# Builds the libFuzzer targets with clang-14 (address and undefined-behaviour sanitizers) and
# fuzzes each for a bounded time from the seed corpus: the lister, the rebuild, then the repair. A crash, a sanitizer report, a leak, a
# timeout or running out of memory fails the run; the input that did it is printed and kept
# under BUILD/artifacts/ (save it under fuzz/crashes/ and it replays as a test).
# usage: fuzz/run_fuzzer.sh [BUILD] [SECONDS]    (defaults: build/fuzz 120, for each target)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/fuzz}
seconds=${2:-120}

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSEQLIST_FUZZ=ON -DSEQLIST_SANITIZE=ON -DSEQLIST_TESTS=OFF -DSEQLIST_WERROR=OFF
cmake --build "$build" -j "$(nproc)" --target seqlist_fuzz seqbuild_fuzz seqrepair_fuzz seqlist_fuzz_seeds

rm -rf "$build/seeds" "$build/artifacts"
mkdir -p "$build/artifacts"
"$build/seqlist_fuzz_seeds" "$build/seeds"

# fuzz TARGET DICTIONARY: one target's run, with a corpus of its own.
fuzz() {
  local target=$1 dict=$2
  mkdir -p "$build/corpus-$target"
  if ! "$build/$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -rss_limit_mb=2048 -dict="$dict" -artifact_prefix="$build/artifacts/" \
    -print_final_stats=1 "$build/corpus-$target" "$build/seeds" 2>"$build/$target.log"; then
    tail -n 80 "$build/$target.log"
    for input in "$build"/artifacts/*; do
      [ -e "$input" ] || continue
      echo "failing input $input:"
      od -An -tx1 "$input" | head -n 40
    done
    echo "fuzzing $target failed: save the input under fuzz/crashes/ so that it replays as a test"
    exit 1
  fi
  echo "$target:"
  grep -E '^(Done|stat::)' "$build/$target.log"
}

fuzz seqlist_fuzz fuzz/seqlist.dict
fuzz seqbuild_fuzz fuzz/seqbuild.dict
fuzz seqrepair_fuzz fuzz/seqlist.dict
