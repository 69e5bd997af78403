/*
 * Builds tracks of events by hand and runs the music analysis over them without a MIDI file. The
 * event makers fill in the status, type and data bytes of a held_event, channel messages all going
 * through channel. held_cursor then presents a track's events one at a time as strict::event
 * values, and read_held lets read_music draw on those cursors while the findings gather in a
 * vector.
 */
#include "support/music_events.h"

namespace seqlist::testing {
namespace {

held_event channel(std::uint64_t tick, unsigned kind, unsigned channel,
                   std::vector<std::uint8_t> data) {
  // The channel goes into the low four bits of the status, so it must be 0 to 15: kind 0x90 on
  // channel 2 gives 0x92. The type stays 0, as only meta events use it here.
  return {tick, static_cast<std::uint8_t>(kind | channel), 0, std::move(data)};
}

std::uint8_t byte(unsigned value) {
  return static_cast<std::uint8_t>(value);
}

struct kept_findings final : music::music_sink {
  explicit kept_findings(std::vector<music::music_finding>& to) : all(to) {}
  void add(music::music_finding f) override { all.push_back(std::move(f)); }
  std::vector<music::music_finding>& all;
};

}  // namespace

held_event note_on(std::uint64_t tick, unsigned ch, unsigned key, unsigned velocity) {
  return channel(tick, 0x90, ch, {byte(key), byte(velocity)});
}

held_event note_off(std::uint64_t tick, unsigned ch, unsigned key) {
  // A real note-off message with release velocity 64, not a note-on with velocity 0.
  return channel(tick, 0x80, ch, {byte(key), 64});
}

held_event control(std::uint64_t tick, unsigned ch, unsigned number, unsigned value) {
  return channel(tick, 0xB0, ch, {byte(number), byte(value)});
}

held_event program(std::uint64_t tick, unsigned ch, unsigned number) {
  return channel(tick, 0xC0, ch, {byte(number)});
}

held_event exclusive(std::uint64_t tick, std::vector<std::uint8_t> data) {
  return {tick, 0xF0, 0, std::move(data)};
}

held_event meta(std::uint64_t tick, std::uint8_t type, std::vector<std::uint8_t> data) {
  return {tick, strict::meta_status, type, std::move(data)};
}

held_event tempo(std::uint64_t tick, std::uint32_t quarter_microseconds) {
  // The tempo is three bytes, high byte first: 500000 is 0x07A120 and gives 07 A1 20. Values above
  // 0xFFFFFF do not fit.
  return meta(tick, 0x51,
              {byte(quarter_microseconds >> 16), byte(quarter_microseconds >> 8 & 0xFF),
               byte(quarter_microseconds & 0xFF)});
}

held_event meter(std::uint64_t tick, unsigned beats, unsigned beat_power) {
  // The second byte is a power of two: 6 and 3 make a 6/8 meter.
  return meta(tick, 0x58, {byte(beats), byte(beat_power), 24, 8});
}

held_event track_name(std::uint64_t tick, const std::string& name) {
  return meta(tick, 0x03, std::vector<std::uint8_t>(name.begin(), name.end()));
}

held_event end_of_track(std::uint64_t tick) {
  return meta(tick, strict::end_of_track_type, {});
}

bool held_cursor::next(strict::event& e) {
  if (next_ >= track_->size()) return false;
  const held_event& held = (*track_)[next_];
  // Offsets are unique only while a track before the last has at most 1000 events: event 1000 of
  // track 0 and event 0 of track 1 would both get 1000.
  e.offset = held_offset(number_, static_cast<std::int64_t>(next_));
  e.tick = held.tick;
  e.status = held.status;
  e.type = held.type;
  // The event borrows the held bytes, so the track must outlive it and stay unchanged meanwhile.
  e.data = held.data.data();
  e.size = held.data.size();
  ++next_;
  return true;
}

music_read read_held(const held_file& file, const music::analysis_options& options,
                     bool on_threads) {
  music_read read;
  kept_findings sink(read.findings);
  read.analysis = std::make_unique<music::music_analysis>(file.format, file.division,
                                                          file.tracks.size(), options, sink);
  // Nothing is held to last: every event's data are copied on their way between threads.
  std::optional<music::lasting_bytes> ahead;
  // Giving the optional a value is what asks for threads; left empty, the whole read stays on the
  // calling thread.
  if (on_threads) ahead = music::lasting_bytes{nullptr, nullptr};
  music::read_music(file, file.tracks.size(), *read.analysis, ahead);
  return read;
}

}  // namespace seqlist::testing
