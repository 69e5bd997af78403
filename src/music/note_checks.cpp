/*
 * Follows the notes of a song from start to release. add sorts the events into note-ons and
 * note-offs, the sounding notes pair them by channel and key, and the polyphony count is told of
 * each start and end. What still sounds when its track ends is reported as stuck and released
 * there.
 */
#include "music/note_checks.h"

#include "music/note_text.h"
#include "music/time_text.h"

namespace seqlist::music {

void note_checks::add(std::int64_t track, const strict::event& e) {
  // Comes before the filter, so that the rhythm channels see events of every type, and before the
  // note itself is judged.
  rhythm_.add(e);
  if (!e.is_channel() || e.size < 1) return;
  unsigned channel = e.status & 0x0Fu;
  unsigned kind = e.status & 0xF0u;
  if (kind == 0xC0) programs_[channel] = e.data[0];
  if ((kind != 0x80 && kind != 0x90) || e.size < 2) return;
  // A note-on of velocity 0 is a release and is not counted as a note.
  if (kind == 0x90 && e.data[1] > 0) {
    note_on(track, e, channel, e.data[0]);
  } else {
    note_off(e, channel, e.data[0]);
  }
}

void note_checks::note_on(std::int64_t track, const strict::event& e, unsigned channel,
                          unsigned key) {
  ++notes_;
  if (rhythm_.rhythm(channel)) {
    // A rhythm sound plays out whatever its note-off: it counts at its own tick.
    polyphony_.hit(track, e.offset);
    return;
  }
  // Looked up before the new note is started, or the note would find itself. An overlap is only
  // reported: the new note starts all the same and needs a release of its own.
  if (const sounding_note* earlier = sounding_.earliest(channel, key); earlier != nullptr) {
    report(music_kind::overlapping_note, track, e.tick, e.offset,
           "note " + key_text(key) + " on " + channel_text(channel) +
               instrument(programs_[channel]) + " starts again while it sounds from " +
               short_place_text(map_, earlier->tick));
  }
  // The program is kept with the note, so a stuck note is named by the instrument it started with,
  // even after a later program change.
  sounding_.start(channel, key, {track, e.tick, e.offset, programs_[channel]});
  polyphony_.note_on(track, e.offset);
}

void note_checks::track_end(std::int64_t track, std::uint64_t tick) {
  sounding_.release_track(track, [&](unsigned channel, unsigned key, const sounding_note& note) {
    // True for a note that started at the very tick where the track ends, as in note_off for a
    // release at the tick of its start.
    polyphony_.note_off(note.tick == tick);
    // Placed at the note-on, not at the track's end, which only the message names.
    report(music_kind::stuck_note, track, note.tick, note.offset,
           "note " + key_text(key) + " on " + channel_text(channel) + instrument(note.program) +
               " is never released: it sounds on to the track's end at " +
               short_place_text(map_, tick));
  });
}

std::string note_checks::instrument(int program) {
  if (program < 0) return "";
  return " (" + program_text(static_cast<unsigned>(program)) + ")";
}

void note_checks::report(music_kind kind, std::int64_t track, std::uint64_t tick,
                         std::int64_t offset, std::string message) {
  if (report_) sink_.add({kind, offset, track, tick, std::move(message)});
}

}  // namespace seqlist::music
