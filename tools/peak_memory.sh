#!/usr/bin/env bash
# Shows seqlist's peak memory (maximum resident set size) and run time for a 1 MB and a 100 MB
# input side by side. The listing keeps no track and no file in memory, so both peaks must
# agree within a few hundred kilobytes while the time grows with the size; the script fails
# when the peaks differ by more than 512 KB.
# The inputs are made by the project's generator of large files.
# usage: tools/peak_memory.sh [BUILD]    (default: build/release, holding seqlist and make_large_midi)
set -euo pipefail
build=${1:-build/release}
seqlist=$build/seqlist
generator=$build/make_large_midi
for program in "$seqlist" "$generator"; do
  [ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 2; }
done
[ -x /usr/bin/time ] || { echo "needs GNU time: apt-get install time" >&2; exit 2; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# Prints "peak-kilobytes seconds" for one listing, its output thrown away.
measure() {
  /usr/bin/time -o "$dir/time" -f '%M %e' "$seqlist" "$1" >/dev/null
  cat "$dir/time"
}

"$generator" --bytes $((1 << 20)) "$dir/1mb.mid"
"$generator" --bytes $((100 << 20)) "$dir/100mb.mid"
read -r small_kb small_s < <(measure "$dir/1mb.mid")
read -r large_kb large_s < <(measure "$dir/100mb.mid")

printf '%-8s %14s %10s\n' input "peak RSS (KB)" "time (s)"
printf '%-8s %14s %10s\n' "1 MB" "$small_kb" "$small_s"
printf '%-8s %14s %10s\n' "100 MB" "$large_kb" "$large_s"
difference=$((large_kb - small_kb))
echo "difference: ${difference} KB"
[ "${difference#-}" -le 512 ]
