#!/usr/bin/env bash
# Instructions that seqlist executes per event, in delta and in total mode, counted by
# valgrind's callgrind on a generated file of 10^6 events. Unlike wall times, the counts are
# the same on every run of the same build, whatever else the machine is doing, so they show
# what a change to the listing's code gains or costs.
#
# usage: bench/count_instructions.sh    (after bench/run_benchmark.sh or on its own)
set -euo pipefail
cd "$(dirname "$0")/.."
bench=build/bench
midi=$bench/events-1e6.mid
events=1000000
command -v valgrind >/dev/null || {
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq && apt-get install -y -qq valgrind >/dev/null
}
cmake --preset release >/dev/null
cmake --build --preset release --target seqlist make_large_midi >/dev/null
mkdir -p "$bench"
[ -f "$midi" ] || build/release/make_large_midi --events "$events" "$midi"

# Prints the instruction count of a run of seqlist with the given arguments.
count() {
  local report
  report=$(mktemp)
  valgrind --tool=callgrind --callgrind-out-file=/dev/null build/release/seqlist "$@" \
    2>"$report" >/dev/null
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$report"
  rm -f "$report"
}

printf '%-22s %14s %12s\n' "$midi" instructions "per event"
for mode in "" /t; do
  n=$(count $mode "$midi")
  awk -v n="$n" -v e="$events" -v m="seqlist ${mode:-(delta)}" 'BEGIN { printf "%-22s %14d %12.1f\n", m, n, n / e }'
done
