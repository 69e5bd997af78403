"""Reads the time of MIDI files with mido, as an independent reading of seqcheck's.

usage: music_time_with_mido.py FILE TRACK:INDEX...
Prints "length S" (mido's MidiFile.length), then for each TRACK:INDEX the seconds at which the
INDEX-th event of track TRACK (from 0) sounds, by mido's tick2second over the tempo changes of
all tracks, and "bpm LOW HIGH" from mido's tempo2bpm of the tempos that play.
"""
import sys

import mido


def tempo_changes(midi):
    changes = [(0, 500000)]
    for track in midi.tracks:
        tick = 0
        for message in track:
            tick += message.time
            if message.type == "set_tempo":
                changes.append((tick, message.tempo))
    changes.sort(key=lambda change: change[0])
    return changes


def seconds_at(changes, tick, ticks_per_beat):
    seconds, last_tick, tempo = 0.0, 0, 500000
    for change_tick, change_tempo in changes:
        if change_tick > tick:
            break
        seconds += mido.tick2second(change_tick - last_tick, ticks_per_beat, tempo)
        last_tick, tempo = change_tick, change_tempo
    return seconds + mido.tick2second(tick - last_tick, ticks_per_beat, tempo)


def main(path, places):
    midi = mido.MidiFile(path)
    print(f"length {midi.length:.6f}")
    changes = tempo_changes(midi)
    for place in places:
        track, index = (int(part) for part in place.split(":"))
        tick = sum(message.time for message in midi.tracks[track][: index + 1])
        print(f"{place} {seconds_at(changes, tick, midi.ticks_per_beat):.6f}")
    end = max(sum(message.time for message in track) for track in midi.tracks)
    playing = {}
    for tick, tempo in changes:
        if tick <= end:
            playing[tick] = tempo  # a later change at one tick replaces an earlier one
    bpms = [mido.tempo2bpm(tempo) for tempo in playing.values()]
    print(f"bpm {min(bpms):.2f} {max(bpms):.2f}")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
