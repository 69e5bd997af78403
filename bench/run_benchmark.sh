#!/usr/bin/env bash
# The listing's speed and memory on large generated files, side by side with midicsv (a MIDI to
# CSV converter, the peer) and with the floor: cat of seqlist's own saved listing to /dev/null.
# Then the rebuild's: seqbuild from seqlist's listing back to the MIDI file, side by side with
# csvmidi rebuilding the same file from midicsv's CSV, and with the same floor. Each is run on
# the usual files and on a real mix (32 tracks, 2 % metas and 2 % exclusive messages). Then the check's:
# seqcheck on the large files, side by side with seqlist listing them, and on a folder of many
# small files, side by side with one seqcheck process per file.
#
# usage: bench/run_benchmark.sh [RUNS]    (rounds of runs, default 5; times are medians)
#
# Builds seqlist, seqbuild, seqcheck and make_large_midi in build/release and an unoptimised
# seqlist in build/debug, generates the files into build/bench/ (never committed: build/ is
# ignored), and installs midicsv and GNU time with apt-get when they are missing. Before timing, it checks that the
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
  cmake --build --preset release --target seqlist seqbuild seqcheck make_large_midi >/dev/null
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
  # The real mix: 2 % metas (Japanese texts among them) and 2 % exclusive messages.
  "$make" --events 1000000 --tracks 32 --mix real "$bench/real-1e6.mid"
  "$make" --events 10000000 --tracks 32 --mix real "$bench/real-1e7.mid"
  # For the check: the same files with two bytes after the last track, a finding at the very
  # end, which seqcheck places on its listing line by listing the whole file.
  for name in events-1e6 events-1e7; do
    { cat "$bench/$name.mid"; printf '\0\372'; } >"$bench/$name-trailing.mid"
  done
  make_small_files "$bench/small"
}

# Folder $1 of 2000 small files, songs of 500 to 20000 events in 1 to 16 tracks (2 to 75 KB):
# 40 generated ones, each copied 50 times into a subfolder of its own. 12 copies of each 50
# depart from the standard: cut 10 bytes short, or with two bytes after their last track.
make_small_files() {
  local folder=$1 song copy
  rm -rf "$folder"
  for song in $(seq 1 40); do
    mkdir -p "$folder/$song"
    build/release/make_large_midi --events $((song * 500)) --tracks $((song % 16 + 1)) \
      "$folder/$song/1.mid"
    for copy in $(seq 2 50); do
      case $((copy % 8)) in
        0) head -c -10 "$folder/$song/1.mid" >"$folder/$song/$copy.mid" ;;
        4) { cat "$folder/$song/1.mid"; printf '\0\372'; } >"$folder/$song/$copy.mid" ;;
        *) cp "$folder/$song/1.mid" "$folder/$song/$copy.mid" ;;
      esac
    done
  done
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
for name in events-1e6 events-1e7 real-1e6 real-1e7; do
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

for name in rebuild-1e6 rebuild-1e7 real-1e6 real-1e7; do
  "$seqlist" "$bench/$name.mid" >"$bench/$name.txt"
  check_rebuild "$bench/$name.mid" "$bench/$name.txt"
  midicsv "$bench/$name.mid" >"$bench/$name.csv"
  python3 bench/measure.py rebuild "$runs" "$bench/$name.txt" "$bench/$name.csv" "$bench" \
    build/release/seqbuild
  echo
done
python3 bench/measure.py rebuild-memory build/release/seqbuild "$bench" \
  "$bench/rebuild-1e6.txt" "$bench/rebuild-1e7.txt"
echo

# Fails unless seqcheck ($2) finds nothing in the generated file $1.mid, says nothing and exits
# with status 0, and finds the two bytes after the last track of $1-trailing.mid as its one
# finding, placed on the line that follows the last track's end line in the listing: the
# first line that starts with the time 0 and goes on with a track's end.
check_findings() {
  local out status lines
  out=$("$2" "$1.mid") && [ -z "$out" ] || {
    echo "check FAILED: $1.mid is not found standard" >&2
    exit 1
  }
  lines=$("$seqlist" "$1-trailing.mid" | grep -n -m1 -E '^ +0 -{10} track [0-9]+ end$' | cut -d: -f1)
  set +e
  out=$("$2" "$1-trailing.mid" | grep -c ":$lines: warning: .* \[trailing-bytes\]$")
  status=${PIPESTATUS[0]}
  set -e
  if [ "$status" -ne 1 ] || [ "$out" -ne 1 ]; then
    echo "check FAILED: $1-trailing.mid gives status $status, $out trailing-bytes finding" >&2
    exit 1
  fi
  echo "findings check: $1.mid standard; $1-trailing.mid: one finding, on listing line $lines"
}

# Fails unless seqcheck on the folder $1 reports the same findings as one seqcheck per file.
check_folder_findings() {
  local together separately
  together=$(build/release/seqcheck "$1" | grep "^$1/" | sort | sha256sum) || true
  separately=$(find "$1" -name '*.mid' -exec build/release/seqcheck {} \; | grep "^$1/" | sort |
    sha256sum)
  if [ "$together" != "$separately" ]; then
    echo "folder check FAILED: seqcheck $1 differs from one seqcheck per file" >&2
    exit 1
  fi
  echo "folder check: seqcheck $1 reports what one seqcheck per file reports"
}

for name in events-1e6 events-1e7; do
  check_findings "$bench/$name" build/release/seqcheck
  for midi in "$bench/$name.mid" "$bench/$name-trailing.mid"; do
    python3 bench/measure.py check "$runs" "$midi" "$seqlist" build/release/seqcheck
  done
  echo
done
python3 bench/measure.py check-memory build/release/seqcheck "$bench/events-1e6.mid" \
  "$bench/events-1e7.mid"
echo
# The music's checks: the events read side by side in the order of time, beside the listing.
python3 bench/measure.py music "$runs" "$bench/events-1e7.mid" "$seqlist" build/release/seqcheck
echo
check_folder_findings "$bench/small"
python3 bench/measure.py check-folder "$runs" "$bench/small" build/release/seqcheck
