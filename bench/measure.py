#!/usr/bin/env python3
"""Times commands side by side and prints their figures; run_benchmark.sh calls it.

usage: measure.py speed RUNS MIDI LISTING SEQLIST
       measure.py memory SEQLIST SMALL.mid LARGE.mid
       measure.py rebuild RUNS LISTING CSV OUT_DIR SEQBUILD
       measure.py rebuild-memory SEQBUILD OUT_DIR SMALL.lst LARGE.lst

speed: on one MIDI file, lists it with seqlist in delta and in total mode, converts it with
midicsv, and copies seqlist's saved listing LISTING with cat (the floor: the cost of merely
reading and writing the output), in RUNS rounds that run each command once, its output going
to /dev/null. Prints for each the median wall time, input and output MB/s (MB = 10^6 bytes)
and peak resident memory, and the ratios of seqlist's time to midicsv's and to the floor's.

memory: prints seqlist's peak resident memory for a small and a large input.

rebuild: rebuilds the MIDI file from seqlist's LISTING with seqbuild, lengths computed and kept,
and from midicsv's CSV of the same file with csvmidi (the peer), each into a regular file in
OUT_DIR, and copies LISTING with cat to /dev/null (the floor), in RUNS rounds. Prints the same
figures as speed, and the ratios of seqbuild's time to csvmidi's and to the floor's.

rebuild-memory: prints seqbuild's peak resident memory for a small and a large listing, each
rebuilt into a regular file.
"""

import os
import statistics
import sys
import tempfile
import time


def run_once(argv):
    """Runs argv with its output thrown away; returns (seconds, peak resident KB).

    The peak comes from GNU time, a small C program: a child spawned from Python itself would
    report Python's own memory, which the child shares or copies until it starts the command.
    """
    with tempfile.NamedTemporaryFile("r") as report:
        timed = ["/usr/bin/time", "-f", "%M", "-o", report.name] + argv
        actions = [(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0)]
        start = time.perf_counter()
        pid = os.posix_spawn(timed[0], timed, os.environ, file_actions=actions)
        _, status = os.waitpid(pid, 0)
        seconds = time.perf_counter() - start
        if os.waitstatus_to_exitcode(status) != 0:
            sys.exit(f"{' '.join(argv)} failed with status {status}")
        return seconds, int(report.read().split()[-1])


def measure_side_by_side(commands, runs):
    """Median seconds and largest peak resident KB of each command over `runs` rounds.

    Each round runs every command once, so that all of them meet the same state of the
    machine, whose speed drifts over seconds, and their ratios stay fair.
    """
    results = [[] for _ in commands]
    for _ in range(runs):
        for i, argv in enumerate(commands):
            results[i].append(run_once(argv))
    return [(statistics.median(s for s, _ in r), max(kb for _, kb in r)) for r in results]


def output_size(argv):
    """Bytes that argv writes to its standard output."""
    read_end, write_end = os.pipe()
    actions = [(os.POSIX_SPAWN_DUP2, write_end, 1), (os.POSIX_SPAWN_CLOSE, read_end)]
    pid = os.posix_spawnp(argv[0], argv, os.environ, file_actions=actions)
    os.close(write_end)
    size = 0
    while chunk := os.read(read_end, 1 << 20):
        size += len(chunk)
    os.close(read_end)
    os.waitpid(pid, 0)
    return size


def speed(runs, midi, listing, seqlist):
    midi_bytes = os.path.getsize(midi)
    listing_bytes = os.path.getsize(listing)
    rows = [
        ("seqlist (delta)", [seqlist, midi], midi_bytes, listing_bytes),
        ("seqlist /t (total)", [seqlist, "/t", midi], midi_bytes, output_size([seqlist, "/t", midi])),
        ("midicsv", ["midicsv", midi], midi_bytes, output_size(["midicsv", midi])),
        ("floor: cat listing", ["cat", listing], listing_bytes, listing_bytes),
    ]
    print(f"{midi}: {midi_bytes / 1e6:.1f} MB in, {listing_bytes / 1e6:.1f} MB listing;"
          f" median of {runs} rounds, output to /dev/null")
    print(f"  {'command':<20} {'median s':>9} {'in MB/s':>9} {'out MB/s':>9} {'peak RSS KB':>12}")
    times = {}
    figures = measure_side_by_side([argv for _, argv, _, _ in rows], runs)
    for (name, _, in_bytes, out_bytes), (seconds, peak_kb) in zip(rows, figures):
        times[name] = seconds
        print(f"  {name:<20} {seconds:9.3f} {in_bytes / 1e6 / seconds:9.1f}"
              f" {out_bytes / 1e6 / seconds:9.1f} {peak_kb:12d}")
    for name in ("seqlist (delta)", "seqlist /t (total)"):
        print(f"  {name:<20} seqlist/midicsv = {times[name] / times['midicsv']:.3f}"
              f"   seqlist/floor = {times[name] / times['floor: cat listing']:.2f}")


def memory(seqlist, small, large):
    print("peak resident memory of seqlist (delta), output to /dev/null")
    for path in (small, large):
        _, peak_kb = run_once([seqlist, path])
        print(f"  {path}: {os.path.getsize(path) / 1e6:.1f} MB in, peak RSS {peak_kb} KB")


def rebuild(runs, listing, csv, out_dir, seqbuild):
    listing_bytes = os.path.getsize(listing)
    csv_bytes = os.path.getsize(csv)
    out = os.path.join(out_dir, "rebuilt.mid")
    peer_out = os.path.join(out_dir, "csvmidi.mid")
    rows = [
        ("seqbuild", [seqbuild, listing, out], listing_bytes),
        ("seqbuild -k", [seqbuild, "--keep-lengths", listing, out], listing_bytes),
        ("csvmidi", ["csvmidi", csv, peer_out], csv_bytes),
        ("floor: cat listing", ["cat", listing], listing_bytes),
    ]
    print(f"{listing}: {listing_bytes / 1e6:.1f} MB listing, {csv_bytes / 1e6:.1f} MB CSV;"
          f" median of {runs} rounds, MIDI files written to {out_dir}")
    print(f"  {'command':<20} {'median s':>9} {'in MB/s':>9} {'peak RSS KB':>12}")
    times = {}
    figures = measure_side_by_side([argv for _, argv, _ in rows], runs)
    for (name, _, in_bytes), (seconds, peak_kb) in zip(rows, figures):
        times[name] = seconds
        print(f"  {name:<20} {seconds:9.3f} {in_bytes / 1e6 / seconds:9.1f} {peak_kb:12d}")
    for name in ("seqbuild", "seqbuild -k"):
        print(f"  {name:<20} seqbuild/csvmidi = {times[name] / times['csvmidi']:.3f}"
              f"   seqbuild/floor = {times[name] / times['floor: cat listing']:.2f}")


def rebuild_memory(seqbuild, out_dir, small, large):
    print("peak resident memory of seqbuild, the MIDI file written to a regular file")
    out = os.path.join(out_dir, "rebuilt.mid")
    for path in (small, large):
        _, peak_kb = run_once([seqbuild, path, out])
        print(f"  {path}: {os.path.getsize(path) / 1e6:.1f} MB listing, peak RSS {peak_kb} KB")


def main(args):
    if len(args) == 5 and args[0] == "speed":
        return speed(int(args[1]), *args[2:])
    if len(args) == 4 and args[0] == "memory":
        return memory(*args[1:])
    if len(args) == 6 and args[0] == "rebuild":
        return rebuild(int(args[1]), *args[2:])
    if len(args) == 5 and args[0] == "rebuild-memory":
        return rebuild_memory(*args[1:])
    sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
