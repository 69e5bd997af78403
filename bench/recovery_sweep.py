"""How much of the music seqcheck --repair keeps of damaged files.

Makes song-like MIDI files (several tracks of notes in running status, programs, controllers,
tempo, texts and exclusive messages, as sequencers write them), damages copies of them at random
as broken files look (cut short, bytes flipped, set, inserted and deleted, lengths changed),
repairs them with seqcheck --repair and counts the note-ons that come back at their original
tick, channel and key, as mido reads the original and the repair. Beside it, the same count for
a naive recovery: every MTrk taken as a track, read up to its end of track or the next MTrk,
what cannot be read skipped.

usage: /usr/bin/python3 bench/recovery_sweep.py [SEQCHECK] [FILES] [DAMAGES_PER_FILE] [SEED]
Prints the figures; needs python3-mido.
"""
import collections
import os
import random
import subprocess
import sys
import tempfile

import mido


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.insert(0, 0x80 | (n & 0x7F))
        n >>= 7
    return bytes(out)


def chunk(kind, data):
    return kind + len(data).to_bytes(4, "big") + data


def conductor(rng):
    ev = b"\x00\xff\x03\x05Intro" + b"\x00\xff\x58\x04\x04\x02\x18\x08"
    ev += b"\x00\xff\x51\x03\x07\xa1\x20"
    ev += b"\x00\xf0\x0a\x41\x10\x42\x12\x40\x00\x7f\x00\x41\xf7"
    for bar in range(1, rng.randrange(4, 12)):
        ev += vlq(1920) + b"\xff\x06\x04" + b"bar%d" % (bar % 10)
    return ev + b"\x00\xff\x2f\x00"


def part(rng, channel, drums):
    status = 0x90 | channel
    ev = bytes([0, 0xC0 | channel, rng.randrange(128), 0, 0xB0 | channel, 7, 100])
    ev += bytes([0, status])
    first = True
    for _ in range(rng.randrange(40, 300)):
        key = rng.randrange(35, 82) if drums else rng.randrange(36, 96)
        length = rng.choice([60, 120, 240, 480])
        gap = rng.choice([0, 0, 120, 240])
        on = bytes([key, rng.randrange(40, 127)])
        ev += (b"" if first else vlq(gap)) + on + vlq(length) + bytes([key, 0])
        first = False
    return ev + b"\x00\xff\x2f\x00"


def song(rng):
    tracks = [conductor(rng)]
    for n in range(rng.randrange(2, 8)):
        channel = 9 if n == 0 else n
        tracks.append(part(rng, channel, channel == 9))
    header = chunk(b"MThd", (1).to_bytes(2, "big") + len(tracks).to_bytes(2, "big") + b"\x01\xe0")
    return header + b"".join(chunk(b"MTrk", t) for t in tracks)


def damage(rng, data):
    data = bytearray(data)
    kind = rng.choice(["cut", "flip", "set", "insert", "delete", "length", "gap"])
    at = rng.randrange(len(data))
    if kind == "cut":
        del data[at:]
    elif kind == "flip":
        data[at] ^= 1 << rng.randrange(8)
    elif kind == "set":
        data[at] = rng.randrange(256)
    elif kind == "insert":
        data[at:at] = bytes(rng.randrange(256) for _ in range(rng.randrange(1, 9)))
    elif kind == "delete":
        del data[at:at + rng.randrange(1, 9)]
    else:
        starts = [i for i in range(len(data) - 8) if data[i:i + 4] == b"MTrk"]
        at = rng.choice(starts)
        if kind == "length":
            length = int.from_bytes(data[at + 4:at + 8], "big") + rng.choice([-50, -5, -1, 1, 7, 90])
            data[at + 4:at + 8] = max(length, 0).to_bytes(4, "big")
        else:
            data[at:at] = bytes(rng.randrange(256) * (rng.random() < 0.5) for _ in range(5))
    return kind, bytes(data)


def notes_of_tracks(tracks):
    found = collections.Counter()
    for track in tracks:
        tick = 0
        for message in track:
            tick += message.time
            if message.type == "note_on" and message.velocity > 0:
                found[(tick, message.channel, message.note)] += 1
    return found


def notes_of_file(path):
    try:
        return notes_of_tracks(mido.MidiFile(path).tracks)
    except Exception:  # mido refuses the file: nothing of it plays
        return None


def naive_recovery(data):
    """Every MTrk a track, read to its end of track or the next MTrk, bad bytes skipped."""
    found = collections.Counter()
    at = data.find(b"MTrk")
    while at >= 0:
        end = data.find(b"MTrk", at + 4)
        end = len(data) if end < 0 else end
        i, tick, running = at + 8, 0, 0
        while i < end:
            delta = 0
            while i < end and data[i] & 0x80:
                delta = delta << 7 | data[i] & 0x7F
                i += 1
            if i >= end:
                break
            delta = delta << 7 | data[i]
            i += 1
            tick += delta
            if i >= end:
                break
            status = data[i]
            if status == 0xFF:
                if i + 2 >= end:
                    break
                if data[i + 1] == 0x2F:
                    break
                i += 3 + data[i + 2]
                continue
            if status in (0xF0, 0xF7):
                i += 2 + (data[i + 1] if i + 1 < end else 0)
                continue
            if status >= 0x80:
                running = status
                i += 1
            elif not running:
                i += 1
                continue
            size = 1 if running & 0xE0 == 0xC0 else 2
            body = data[i:i + size]
            i += size
            if len(body) == size and all(b < 0x80 for b in body):
                if running & 0xF0 == 0x90 and size == 2 and body[1] > 0:
                    found[(tick, running & 0x0F, body[0])] += 1
        at = data.find(b"MTrk", end) if end < len(data) else -1
    return found


def kept(original, found):
    return sum((original & found).values()), sum((found - original).values())


def main():
    seqcheck = sys.argv[1] if len(sys.argv) > 1 else "build/release/seqcheck"
    files = int(sys.argv[2]) if len(sys.argv) > 2 else 60
    per_file = int(sys.argv[3]) if len(sys.argv) > 3 else 10
    rng = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 1)
    work = tempfile.mkdtemp(prefix="recovery-")
    print("files in", work)
    broken, originals = os.path.join(work, "broken"), {}
    os.makedirs(broken)
    kinds = {}
    for n in range(files):
        original = song(rng)
        reference = notes_of_tracks(mido.MidiFile(file=__import__("io").BytesIO(original)).tracks)
        for d in range(per_file):
            kind, data = damage(rng, original)
            name = "f%03d_%02d.mid" % (n, d)
            with open(os.path.join(broken, name), "wb") as out:
                out.write(data)
            originals[name] = (reference, data)
            kinds[name] = kind
    repaired = os.path.join(work, "repaired")
    subprocess.run([seqcheck, "--repair", repaired, broken], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    totals = collections.Counter()
    unread = []
    by_kind = collections.defaultdict(collections.Counter)
    for name, (reference, data) in originals.items():
        path = os.path.join(repaired, name)
        found = notes_of_file(path if os.path.exists(path) else os.path.join(broken, name))
        if found is None:
            unread.append(name)
        got, added = kept(reference, found or collections.Counter())
        naive_got, naive_added = kept(reference, naive_recovery(data))
        whole = sum(reference.values())
        for counter in (totals, by_kind[kinds[name]]):
            counter.update({"notes": whole, "kept": got, "added": added, "naive": naive_got,
                            "naive_added": naive_added, "files": 1,
                            "none": got == 0 and naive_got >= 0.9 * whole,
                            "unread": found is None})

    def line(label, c):
        print("%-8s files %4d  kept %5.1f %%  added %6d   naive kept %5.1f %%  added %6d   "
              "kept none where naive kept 90 %%: %d   unreadable repairs: %d" %
              (label, c["files"], 100.0 * c["kept"] / c["notes"], c["added"],
               100.0 * c["naive"] / c["notes"], c["naive_added"], c["none"], c["unread"]))

    for kind in sorted(by_kind):
        line(kind, by_kind[kind])
    line("all", totals)
    for name in unread:
        print("mido refuses the repair of", os.path.join(broken, name))


if __name__ == "__main__":
    main()
