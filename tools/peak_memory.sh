#!/usr/bin/env bash
# Shows seqlist's peak memory (maximum resident set size) and run time for a 1 MB and a 100 MB
# input side by side. The listing keeps no track and no file in memory, so both peaks must
# agree within a few hundred kilobytes while the time grows with the size; the script fails
# when the peaks differ by more than 512 KB.
# usage: tools/peak_memory.sh [SEQLIST]    (default: build/release/seqlist)
set -euo pipefail
seqlist=${1:-build/release/seqlist}
[ -x "$seqlist" ] || { echo "no program at $seqlist: build it first" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "needs GNU time: apt-get install time" >&2; exit 2; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# A one-track file of about $2 bytes: notes, a controller, a text meta event and an exclusive
# message, over and over.
make_input() {
  python3 - "$1" "$2" <<'PY'
import struct, sys
path, size = sys.argv[1], int(sys.argv[2])
block = bytes([0x00, 0x90, 0x3C, 0x40, 0x60, 0x80, 0x3C, 0x00, 0x00, 0xB0, 0x07, 0x64,
               0x00, 0xFF, 0x01, 0x03]) + b"abc" + bytes([0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7])
events = block * (size // len(block))
header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, 480)
with open(path, "wb") as f:
    f.write(header + b"MTrk" + struct.pack(">I", len(events)) + events)
PY
}

# Prints "peak-kilobytes seconds" for one listing, its output thrown away.
measure() {
  /usr/bin/time -o "$dir/time" -f '%M %e' "$seqlist" "$1" >/dev/null
  cat "$dir/time"
}

make_input "$dir/1mb.mid" $((1 << 20))
make_input "$dir/100mb.mid" $((100 << 20))
read -r small_kb small_s < <(measure "$dir/1mb.mid")
read -r large_kb large_s < <(measure "$dir/100mb.mid")

printf '%-8s %14s %10s\n' input "peak RSS (KB)" "time (s)"
printf '%-8s %14s %10s\n' "1 MB" "$small_kb" "$small_s"
printf '%-8s %14s %10s\n' "100 MB" "$large_kb" "$large_s"
difference=$((large_kb - small_kb))
echo "difference: ${difference} KB"
[ "${difference#-}" -le 512 ]
