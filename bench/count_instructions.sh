#!/usr/bin/env bash
# Instructions that each program executes per event, counted by valgrind's callgrind on
# generated files of 10^6 events: seqlist in delta and in total mode; seqbuild rebuilding the
# listing of a 32-track file (as the benchmark's rebuild does), with the lengths computed and
# kept; seqcheck on a standard file and on the same file with two bytes after its last track
# (one finding, which it places by listing the whole file); then the same on a real mix of 32
# tracks, 2 % metas and 2 % exclusive messages (make_large_midi --mix real). Unlike wall times,
# the counts are the same on every run of the same build, whatever else the machine is doing,
# so they show what a change to the code gains or costs.
#
# usage: bench/count_instructions.sh [BUILD_DIR]    (after bench/run_benchmark.sh or on its own)
#
# BUILD_DIR, build/release by default, is configured as a release build and built first, so
# that two versions of the code can be counted side by side in two folders.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=build/bench
events=1000000
midi=$bench/events-1e6.mid
trailing=$bench/events-1e6-trailing.mid
rebuilt=$bench/rebuild-1e6.mid
listing=$bench/rebuild-1e6.txt
real=$bench/real-1e6.mid
real_listing=$bench/real-1e6.txt
command -v valgrind >/dev/null || {
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq && apt-get install -y -qq valgrind >/dev/null
}
build=${1:-build/release}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j 4 --target seqlist seqbuild seqcheck make_large_midi >/dev/null
mkdir -p "$bench"
[ -f "$midi" ] || "$build/make_large_midi" --events "$events" "$midi"
[ -f "$trailing" ] || { cat "$midi"; printf '\0\372'; } >"$trailing"
[ -f "$rebuilt" ] || "$build/make_large_midi" --events "$events" --tracks 32 "$rebuilt"
[ -f "$listing" ] || "$build/seqlist" "$rebuilt" >"$listing" || true
[ -f "$real" ] || "$build/make_large_midi" --events "$events" --tracks 32 --mix real "$real"
[ -f "$real_listing" ] || "$build/seqlist" "$real" >"$real_listing" || true
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# count LABEL PROGRAM ARGUMENT...: prints the label, the instructions of the run and their count
# per event. A program's exit status plays no part (seqcheck ends with 1 on a finding).
count() {
  local label=$1 program=$2 n
  shift 2
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$build/$program" "$@" \
    2>"$scratch/report" >/dev/null || true
  n=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$scratch/report")
  awk -v n="$n" -v e="$events" -v m="$label" 'BEGIN { printf "%-28s %14d %12.1f\n", m, n, n / e }'
}

printf '%-28s %14s %12s\n' "10^6 events" instructions "per event"
count "seqlist (delta)" seqlist "$midi"
count "seqlist /t" seqlist /t "$midi"
count "seqbuild (lengths computed)" seqbuild "$listing" "$scratch/out.mid"
count "seqbuild --keep-lengths" seqbuild --keep-lengths "$listing" "$scratch/out.mid"
count "seqcheck (standard)" seqcheck "$midi"
count "seqcheck (one finding)" seqcheck "$trailing"
printf '%-28s %14s %12s\n' "10^6 events, real mix" instructions "per event"
count "seqlist (delta)" seqlist "$real"
count "seqlist /t" seqlist /t "$real"
count "seqbuild (lengths computed)" seqbuild "$real_listing" "$scratch/out.mid"
count "seqbuild --keep-lengths" seqbuild --keep-lengths "$real_listing" "$scratch/out.mid"
count "seqcheck (standard)" seqcheck "$real"
