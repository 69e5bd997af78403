#!/usr/bin/env python3
"""Instructions per event for each kind of listing line, counted by valgrind's callgrind.

usage: cost_per_line_kind.py BUILD_DIR SCRATCH_DIR

For each kind of event it writes a one-track file of N events of that kind alone, and one of
none, and counts the instructions of seqlist listing each (delta mode), of seqbuild rebuilding
each from its listing (lengths computed) and of seqcheck checking each. The difference between
the two runs, divided by N, is the cost of one event of the kind, without the cost of starting
the process and of the header. Counts are the same on every run of the same build, so the table
shows where the time of each program goes and what a change gains.
"""
import os
import re
import struct
import subprocess
import sys

EVENTS = 100000


def variable_length(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.insert(0, 0x80 | (value & 0x7F))
        value >>= 7
    return bytes(out)


# Each kind: a function from the event's index to its bytes (delta time first).
KINDS = [
    ("note on, status", lambda i: bytes([0x00, 0x90, 0x3C + i % 12, 0x40])),
    ("note, running status",
     lambda i: bytes([0x60] + ([0x90] if i == 0 else []) + [0x3C + i % 12, 0x40 * (i % 2)])),
    ("drum note (channel 10)", lambda i: bytes([0x00, 0x99, 0x24 + i % 20, 0x64])),
    ("control change", lambda i: bytes([0x00, 0xB0, i % 120, i % 128])),
    ("program change", lambda i: bytes([0x00, 0xC0, i % 128])),
    ("pitch bend", lambda i: bytes([0x10, 0xE0, i % 128, 0x40])),
    ("delta time of 2 bytes", lambda i: bytes([0x83, 0x60, 0x80, 0x3C, 0x00])),
    ("meta text (12 bytes)", lambda i: b"\x00\xff\x01\x0c" + b"lyric no. %02d" % (i % 100)),
    ("meta tempo", lambda i: bytes([0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20])),
    ("exclusive (GS, 11 bytes)",
     lambda i: bytes([0x00, 0xF0, 0x0A, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41,
                      0xF7])),
]


def midi_file(events):
    data = b"".join(events) + b"\x00\xff\x2f\x00"
    return (b"MThd" + struct.pack(">IHHH", 6, 0, 1, 480) + b"MTrk" +
            struct.pack(">I", len(data)) + data)


def instructions(command, stdout=subprocess.DEVNULL):
    run = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"] +
                         command, stdout=stdout, stderr=subprocess.PIPE, check=False)
    return int(re.search(rb"Collected : (\d+)", run.stderr).group(1))


def costs(build, path, scratch):
    """Instructions of seqlist, seqbuild and seqcheck on the file at `path`."""
    listing = path + ".lst"
    with open(listing, "wb") as out:
        subprocess.run([os.path.join(build, "seqlist"), path], stdout=out, check=True)
    return (instructions([os.path.join(build, "seqlist"), path]),
            instructions([os.path.join(build, "seqbuild"), listing,
                          os.path.join(scratch, "rebuilt.mid")]),
            instructions([os.path.join(build, "seqcheck"), path]))


def main(build, scratch):
    os.makedirs(scratch, exist_ok=True)
    empty = os.path.join(scratch, "empty.mid")
    with open(empty, "wb") as out:
        out.write(midi_file([]))
    base = costs(build, empty, scratch)
    print(f"instructions per event, {EVENTS} events of one kind in one track, beside none")
    print(f"  {'kind':28} {'seqlist':>9} {'seqbuild':>9} {'seqcheck':>9}")
    for name, event in KINDS:
        path = os.path.join(scratch, "kind.mid")
        with open(path, "wb") as out:
            out.write(midi_file([event(i) for i in range(EVENTS)]))
        per_event = [(n - b) / EVENTS for n, b in zip(costs(build, path, scratch), base)]
        print(f"  {name:28} " + " ".join(f"{c:9.1f}" for c in per_event))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
