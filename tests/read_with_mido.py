"""Reads MIDI files with mido, which refuses what the Standard MIDI File format does not allow.

Prints one line for each file it cannot read and a count at the end; the exit status is 0 when
every file was read, 1 otherwise.
"""
import sys

import mido


def unreadable(path):
    try:
        for track in mido.MidiFile(path).tracks:
            for _ in track:
                pass
    except Exception as error:  # mido raises many kinds; any of them is a refusal
        return f"{type(error).__name__}: {error}"
    return None


def main(paths):
    refused = 0
    for path in paths:
        why = unreadable(path)
        if why is not None:
            refused += 1
            print(f"{path}: {why}")
    print(f"{len(paths) - refused} of {len(paths)} read")
    return 1 if refused else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
