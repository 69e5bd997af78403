#!/usr/bin/env python3
"""Times commands side by side and prints their figures; run_benchmark.sh calls it.

usage: measure.py speed RUNS MIDI LISTING SEQLIST
       measure.py memory SEQLIST SMALL.mid LARGE.mid
       measure.py rebuild RUNS LISTING CSV OUT_DIR SEQBUILD
       measure.py rebuild-memory SEQBUILD OUT_DIR SMALL.lst LARGE.lst
       measure.py check RUNS MIDI SEQLIST SEQCHECK
       measure.py check-memory SEQCHECK SMALL.mid LARGE.mid
       measure.py check-folder RUNS FOLDER SEQCHECK
       measure.py music RUNS MIDI SEQLIST SEQCHECK

speed: on one MIDI file, lists it with seqlist in delta and in total mode, converts it with
midicsv, and copies seqlist's saved listing LISTING with cat (the floor: the cost of merely
reading and writing the output), in RUNS rounds that run each command once, its output going
to /dev/null. Prints for each the median wall time, input and output MB/s (MB = 10^6 bytes)
and peak resident memory, and the ratios of seqlist's time to midicsv's and to the floor's.

memory: prints seqlist's peak resident memory for a small and a large input.

rebuild: rebuilds the MIDI file from seqlist's LISTING with seqbuild, lengths computed and kept,
and from midicsv's CSV of the same file with csvmidi (the peer), and copies LISTING with cat
(the floor), in RUNS rounds, every output to /dev/null: the floor and the programs write to the
same kind of target, and none of them replaces a file on disk, which on some disks costs more
than the writing itself. seqbuild also rebuilds into a new regular file in OUT_DIR, removed
(untimed) before each round, as a user's rebuild does. Prints the same figures as speed, and
the ratios of seqbuild's time to csvmidi's and to the floor's.

rebuild-memory: prints seqbuild's peak resident memory for a small and a large listing, each
rebuilt into a regular file.

check: on one MIDI file, checks it with seqcheck and lists it with seqlist, in RUNS rounds,
output to /dev/null. Prints for each the median wall time, input MB/s and peak resident memory,
and the ratio of seqcheck's time to seqlist's.

check-memory: prints seqcheck's peak resident memory for a small and a large input.

check-folder: checks every .mid file below FOLDER (many small files) with one seqcheck run on
the folder, with as many jobs as the machine has threads and with one, and with one seqcheck
process per file, one at a time (find -exec) and as many at once as the machine has threads
(xargs -P), in RUNS rounds, output to /dev/null. Prints the same figures as check, and the
ratios of seqcheck -j 1 FOLDER to find -exec and of seqcheck FOLDER to xargs -P.

music: on one MIDI file, checks it with seqcheck alone, with --info, and with --target sc-55,
and lists it with seqlist, in RUNS rounds, output to /dev/null. Prints the same figures as
check, and the ratio of each seqcheck's time to seqlist's.
"""

import os
import statistics
import sys
import tempfile
import time


def run_once(argv, allowed=(0,)):
    """Runs argv with its output thrown away; returns (seconds, peak resident KB).

    An exit status outside `allowed` ends the measurement.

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
        if os.waitstatus_to_exitcode(status) not in allowed:
            sys.exit(f"{' '.join(argv)} failed with status {status}")
        return seconds, int(report.read().split()[-1])


def measure_side_by_side(commands, runs, allowed=None, before_round=None):
    """Median seconds and largest peak resident KB of each command over `runs` rounds.

    Each round runs every command once, so that all of them meet the same state of the
    machine, whose speed drifts over seconds, and their ratios stay fair. `allowed` gives the
    exit statuses each command may end with (default: 0 only); `before_round`, when given, is
    called, untimed, before each round.
    """
    allowed = allowed or [(0,)] * len(commands)
    results = [[] for _ in commands]
    for _ in range(runs):
        if before_round:
            before_round()
        for i, argv in enumerate(commands):
            results[i].append(run_once(argv, allowed[i]))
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
    # One new file for each length mode, so that neither replaces the other's in a round.
    new_file = os.path.join(out_dir, "rebuilt.mid")
    new_file_kept = os.path.join(out_dir, "rebuilt-k.mid")
    rows = [
        ("seqbuild", [seqbuild, listing, os.devnull], listing_bytes),
        ("seqbuild -k", [seqbuild, "--keep-lengths", listing, os.devnull], listing_bytes),
        ("seqbuild, new file", [seqbuild, listing, new_file], listing_bytes),
        ("seqbuild -k, new file", [seqbuild, "--keep-lengths", listing, new_file_kept],
         listing_bytes),
        ("csvmidi", ["csvmidi", csv, os.devnull], csv_bytes),
        ("floor: cat listing", ["cat", listing], listing_bytes),
    ]
    print(f"{listing}: {listing_bytes / 1e6:.1f} MB listing, {csv_bytes / 1e6:.1f} MB CSV;"
          f" median of {runs} rounds, output to /dev/null but for the new file")
    print(f"  {'command':<22} {'median s':>9} {'in MB/s':>9} {'peak RSS KB':>12}")
    times = {}
    figures = measure_side_by_side([argv for _, argv, _ in rows], runs,
                                   before_round=lambda: [remove_if_there(f)
                                                         for f in (new_file, new_file_kept)])
    for (name, _, in_bytes), (seconds, peak_kb) in zip(rows, figures):
        times[name] = seconds
        print(f"  {name:<22} {seconds:9.3f} {in_bytes / 1e6 / seconds:9.1f} {peak_kb:12d}")
    for name in ("seqbuild", "seqbuild -k", "seqbuild, new file", "seqbuild -k, new file"):
        print(f"  {name:<22} seqbuild/csvmidi = {times[name] / times['csvmidi']:.3f}"
              f"   seqbuild/floor = {times[name] / times['floor: cat listing']:.2f}")


def remove_if_there(path):
    if os.path.exists(path):
        os.remove(path)


def rebuild_memory(seqbuild, out_dir, small, large):
    print("peak resident memory of seqbuild, the MIDI file written to a regular file")
    out = os.path.join(out_dir, "rebuilt.mid")
    for path in (small, large):
        _, peak_kb = run_once([seqbuild, path, out])
        print(f"  {path}: {os.path.getsize(path) / 1e6:.1f} MB listing, peak RSS {peak_kb} KB")


# seqcheck ends with status 1 when it reports a finding.
CHECK_STATUSES = (0, 1)


def print_rows(rows, figures):
    """Prints each row's median time, input MB/s and peak memory; returns the times by name."""
    print(f"  {'command':<36} {'median s':>9} {'in MB/s':>9} {'peak RSS KB':>12}")
    times = {}
    for (name, _, in_bytes, _), (seconds, peak_kb) in zip(rows, figures):
        times[name] = seconds
        print(f"  {name:<36} {seconds:9.3f} {in_bytes / 1e6 / seconds:9.1f} {peak_kb:12d}")
    return times


def check(runs, midi, seqlist, seqcheck):
    midi_bytes = os.path.getsize(midi)
    rows = [
        ("seqcheck", [seqcheck, midi], midi_bytes, CHECK_STATUSES),
        ("seqlist (delta)", [seqlist, midi], midi_bytes, (0,)),
    ]
    print(f"{midi}: {midi_bytes / 1e6:.1f} MB in; median of {runs} rounds, output to /dev/null")
    figures = measure_side_by_side([r[1] for r in rows], runs, [r[3] for r in rows])
    times = print_rows(rows, figures)
    print(f"  seqcheck/seqlist = {times['seqcheck'] / times['seqlist (delta)']:.2f}")


def check_memory(seqcheck, small, large):
    print("peak resident memory of seqcheck, output to /dev/null")
    for path in (small, large):
        _, peak_kb = run_once([seqcheck, path], CHECK_STATUSES)
        print(f"  {path}: {os.path.getsize(path) / 1e6:.1f} MB in, peak RSS {peak_kb} KB")


def midi_files(folder):
    return [os.path.join(d, f) for d, _, names in os.walk(folder) for f in names
            if f.endswith(".mid")]


def check_folder(runs, folder, seqcheck):
    files = midi_files(folder)
    total = sum(os.path.getsize(f) for f in files)
    threads = os.cpu_count() or 1
    per_file = ["find", folder, "-name", "*.mid", "-exec", seqcheck, "{}", ";"]
    # xargs ends with status 123 when a seqcheck it ran ended with another than 0.
    per_file_at_once = ["sh", "-c", 'find "$1" -name "*.mid" -print0 | xargs -0 -n1 -P "$2" "$3"',
                        "sh", folder, str(threads), seqcheck]
    rows = [
        (f"seqcheck FOLDER ({threads} jobs)", [seqcheck, folder], total, CHECK_STATUSES),
        ("seqcheck -j 1 FOLDER", [seqcheck, "-j", "1", folder], total, CHECK_STATUSES),
        ("find -exec seqcheck (1 at a time)", per_file, total, (0,)),
        (f"xargs -n1 -P {threads} seqcheck", per_file_at_once, total, (0, 123)),
    ]
    print(f"{folder}: {len(files)} files, {total / 1e6:.1f} MB in; median of {runs} rounds,"
          " output to /dev/null")
    figures = measure_side_by_side([r[1] for r in rows], runs, [r[3] for r in rows])
    times = print_rows(rows, figures)
    folder_at_once, folder_one, one_by_one, at_once = (times[r[0]] for r in rows)
    print(f"  seqcheck -j 1 FOLDER / find -exec = {folder_one / one_by_one:.3f}"
          f"   seqcheck FOLDER / xargs -P = {folder_at_once / at_once:.3f}")


def music(runs, midi, seqlist, seqcheck):
    midi_bytes = os.path.getsize(midi)
    rows = [
        ("seqcheck", [seqcheck, midi], midi_bytes, CHECK_STATUSES),
        ("seqcheck --info", [seqcheck, "--info", midi], midi_bytes, CHECK_STATUSES),
        ("seqcheck --target sc-55", [seqcheck, "--target", "sc-55", midi], midi_bytes,
         CHECK_STATUSES),
        ("seqlist (delta)", [seqlist, midi], midi_bytes, (0,)),
    ]
    print(f"{midi}: {midi_bytes / 1e6:.1f} MB in; median of {runs} rounds, output to /dev/null")
    figures = measure_side_by_side([r[1] for r in rows], runs, [r[3] for r in rows])
    times = print_rows(rows, figures)
    listed = times["seqlist (delta)"]
    print("  " + "   ".join(f"{r[0]}/seqlist = {times[r[0]] / listed:.2f}" for r in rows[:3]))


def main(args):
    if len(args) == 5 and args[0] == "speed":
        return speed(int(args[1]), *args[2:])
    if len(args) == 4 and args[0] == "memory":
        return memory(*args[1:])
    if len(args) == 6 and args[0] == "rebuild":
        return rebuild(int(args[1]), *args[2:])
    if len(args) == 5 and args[0] == "rebuild-memory":
        return rebuild_memory(*args[1:])
    if len(args) == 5 and args[0] == "check":
        return check(int(args[1]), *args[2:])
    if len(args) == 4 and args[0] == "check-memory":
        return check_memory(*args[1:])
    if len(args) == 4 and args[0] == "check-folder":
        return check_folder(int(args[1]), *args[2:])
    if len(args) == 5 and args[0] == "music":
        return music(int(args[1]), *args[2:])
    sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
