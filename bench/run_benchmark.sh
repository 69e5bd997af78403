#!/usr/bin/env bash
# The listing's speed and memory on large generated files, side by side with midicsv (a MIDI to
# CSV converter, the peer) and with the floor: cat of seqlist's own saved listing to /dev/null.
# Then the rebuild's: seqbuild from seqlist's listing back to the MIDI file, side by side with
# csvmidi rebuilding the same file from midicsv's CSV, and with the same floor.
#
# usage: bench/run_benchmark.sh [RUNS]    (rounds of runs, default 5; times are medians)
#
# Builds seqlist and make_large_midi in build/release and an unoptimised seqlist in build/debug,
# generates the files into build/bench/ (never committed: build/ is ignored), and installs
# midicsv and GNU time with apt-get when they are missing. Before timing, it checks that the
# listings of the optimised build equal, byte for byte, those of a second, simple run: the
# unoptimised build reading the file through a pipe.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
bench=build/bench
seqlist=build/release/seqlist
reference=build/debug/seqlist

install_missing() {
  local missing=()
  command -v midicsv >/dev/null || missing+=(midicsv)
  [ -x /usr/bin/time ] || missing+=(time)
  command -v python3 >/dev/null || missing+=(python3)
  [ ${#missing[@]} -eq 0 ] && return
  echo "installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}" >/dev/null
}

build() {
  cmake --preset release >/dev/null
  cmake --build --preset release --target seqlist seqbuild make_large_midi >/dev/null
  cmake --preset debug >/dev/null
  cmake --build --preset debug --target seqlist >/dev/null
}

generate() {
  local make=build/release/make_large_midi
  mkdir -p "$bench"
  "$make" --events 1000000 "$bench/events-1e6.mid"
  "$make" --events 10000000 "$bench/events-1e7.mid"
  "$make" --bytes 1000000 "$bench/size-1MB.mid"
  "$make" --bytes 100000000 "$bench/size-100MB.mid"
  # For the rebuild: csvmidi refuses times past 2^31, which the long rests of eight tracks of
  # 1.25 million events reach; 32 tracks keep every track's total below.
  "$make" --events 1000000 --tracks 32 "$bench/rebuild-1e6.mid"
  "$make" --events 10000000 --tracks 32 "$bench/rebuild-1e7.mid"
}

# Checksum of a listing without its first line, which names the input file.
listing_sum() {
  tail -n +2 | sha256sum | cut -d' ' -f1
}

# Fails unless the optimised build's listing of $1 in mode $2 ("" or /t) equals the simple run's.
check_listing() {
  local fast simple
  fast=$("$seqlist" $2 "$1" | listing_sum)
  simple=$(cat "$1" | "$reference" $2 /dev/stdin | listing_sum)
  if [ "$fast" != "$simple" ]; then
    echo "output check FAILED for $1 ${2:-delta}: $fast != $simple" >&2
    exit 1
  fi
  echo "output check: $1 ${2:-(delta)} identical to the simple run, sha256 $fast"
}

install_missing
build
generate
for name in events-1e6 events-1e7; do
  midi="$bench/$name.mid"
  check_listing "$midi" ""
  check_listing "$midi" /t
  "$seqlist" "$midi" >"$bench/$name.txt"
  python3 bench/measure.py speed "$runs" "$midi" "$bench/$name.txt" "$seqlist"
  echo
done
python3 bench/measure.py memory "$seqlist" "$bench/size-1MB.mid" "$bench/size-100MB.mid"
echo

# Fails unless seqbuild gives the MIDI file $1 back from its listing $2, in both length modes.
check_rebuild() {
  for keep in "" --keep-lengths; do
    build/release/seqbuild $keep "$2" "$bench/check.mid"
    if ! cmp -s "$1" "$bench/check.mid"; then
      echo "rebuild check FAILED for $2 ${keep:-(lengths computed)}" >&2
      exit 1
    fi
  done
  echo "rebuild check: $2 gives $1 back byte for byte, lengths computed and kept"
}

for name in rebuild-1e6 rebuild-1e7; do
  "$seqlist" "$bench/$name.mid" >"$bench/$name.txt"
  check_rebuild "$bench/$name.mid" "$bench/$name.txt"
  midicsv "$bench/$name.mid" >"$bench/$name.csv"
  python3 bench/measure.py rebuild "$runs" "$bench/$name.txt" "$bench/$name.csv" "$bench" \
    build/release/seqbuild
  echo
done
python3 bench/measure.py rebuild-memory build/release/seqbuild "$bench" \
  "$bench/rebuild-1e6.txt" "$bench/rebuild-1e7.txt"
