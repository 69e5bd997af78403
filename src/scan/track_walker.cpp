#include "scan/track_walker.h"

#include <cstring>

#include "decode/channel_voice.h"
#include "decode/control.h"
#include "decode/formatters.h"
#include "scan/block_read.h"
#include "scan/event_line_fields.h"
#include "scan/fatal_stop.h"
#include "scan/scan.h"
#include "scan/total_time_column.h"
#include "tables/note_tables.h"

namespace seqlist {
namespace {

// What the walk keeps for the track being listed.
struct track_walk {
  std::int16_t last_status = 0;
  std::uint32_t total_time = 0;  // wraps in 32 bits; printed as a signed 32-bit number
};

// The formatters of the system statuses 0xF0 to 0xFF that read data; null where the status
// reads nothing more.
constexpr event_formatter system_formatters[16] = {
    show_sysex,     show_data_byte, show_two_data_bytes,
    show_data_byte, nullptr,        show_part_channel,
    nullptr,        show_f7,        nullptr,
    nullptr,        nullptr,        nullptr,
    nullptr,        nullptr,        nullptr,
    show_meta,
};

bool is_channel_status(int status) {
  return status >= 0x80 && status <= 0xEF;
}

// A system status after which a data byte in status position starts another event of its kind.
bool carries_running_status(int status) {
  return status == 0xF0 || status == 0xF5 || status == 0xF7 || status == 0xFF;
}

void read_chunk_header(byte_input& in) {
  const std::uint8_t* id = read_block_into_buf(in, 4);
  if (std::memcmp(id, "MTrk", 4) != 0) {
    scan.data_buf[4] = 0;
    out().line(reinterpret_cast<const char*>(scan.data_buf.data()));
    throw fatal_stop(fatal_stop::not_midi);
  }
  out().text("track ");
  out().dec(scan.track_no);
  const std::uint8_t* b = read_block_into_buf(in, 4);
  scan.chunk_len = static_cast<std::int32_t>(std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 |
                                             std::uint32_t{b[2]} << 8 | std::uint32_t{b[3]});
  out().text(" data length=");
  out().dec(scan.chunk_len);
  out().chr('\n');
  scan.track_bytes = 0;
}

// The reader that the formatters take: the next byte of the track through both cursors.
auto reader(window_cursor& window, line_cursor& line) {
  return [&window, &line] { return read_track_byte(window, line); };
}

// Reads a variable-length delta time into `delta` with `read`; false when the input ends
// inside it.
template <class Read>
bool read_delta_time(Read read, std::uint32_t& delta) {
  // A first byte below 128, as most delta times are, is the whole of it. The end of input (-1)
  // ends the loop as such a byte does.
  byte_value byte = read();
  if (static_cast<std::uint16_t>(byte) < 128) {
    delta = static_cast<std::uint32_t>(byte);
    return true;
  }
  delta = static_cast<std::uint32_t>(byte & 0x7F);
  while (byte >= 128) {
    byte = read();
    delta = delta * 128 + static_cast<std::uint32_t>(byte & 0x7F);
  }
  return byte != end_of_input;
}

// "ch=%x " with the channel index, then the status label or the running-status mark.
void show_channel(line_cursor& line, const char (&text)[16]) {
  line.padded_text(text, channel_text_length);
}

// The percussion name of a note-on on channel index 9.
void show_percussion_name(line_cursor& line, int status, byte_value key) {
  constexpr int drum_note_on = 0x99;  // note-on on channel index 9
  if (status == drum_note_on && key >= first_percussion_key && key <= last_percussion_key) {
    const percussion_field& field = percussion_fields[key - first_percussion_key];
    line.padded_text(field.text, field.length);
  }
}

// The fields of a note and the percussion name. A key byte with its velocity in the window is
// written as one block, both being known before anything is written; else the velocity is read
// between the fields, as a read past the window may print the track-end line between them.
byte_value show_note_data(int status, byte_value key, window_cursor& window, line_cursor& line) {
  byte_value velocity;
  if (key >= 0 && window.has_byte()) {
    velocity = window.take();
    write_note_of_bytes(line, static_cast<std::uint8_t>(key), static_cast<std::uint8_t>(velocity));
  } else {
    velocity = write_note(line, key, reader(window, line));
  }
  show_percussion_name(line, status, key);
  return velocity;
}

// The fields of a control change: as one block for a controller number that has one and its
// value in the window, as show_note_data does.
byte_value show_control_data(byte_value number, window_cursor& window, line_cursor& line) {
  const control_change::control_block* block = control_change::control_block_for(number);
  if (block != nullptr && window.has_byte()) {
    std::uint8_t value = window.take();
    write_control_of_bytes(line, *block, value);
    return value;
  }
  return write_control(line, number, reader(window, line));
}

// The data of a channel event with its first byte, and the percussion name: the fields of the
// formatter of its kind, on the line's own cursor. Returns the last byte read.
byte_value show_channel_data(int status, byte_value first, window_cursor& window,
                             line_cursor& line) {
  // Notes, most of any listing, are tested for first: a jump through the table costs more.
  if (status < 0xB0) return show_note_data(status, first, window, line);
  switch (status >> 4) {
    case 0xB:
      return show_control_data(first, window, line);
    case 0xC:
      return write_program(line, first);
    case 0xD:
      return write_pressure(line, first);
    default:
      return write_bend(line, first, reader(window, line));
  }
}

// The data of a system event, printed by its formatter, which reads and writes by itself.
byte_value show_system_data(event_formatter show, byte_value first, window_cursor& window,
                            line_cursor& line) {
  return with_handed_over(
      window, [&] { return with_handed_over(line, [&] { return show(first, window.input()); }); });
}

// An event with its own status byte; returns the last byte read.
byte_value list_status_event(track_walk& walk, byte_value status, window_cursor& window,
                             line_cursor& line) {
  walk.last_status = status;
  if (is_channel_status(status)) {
    show_channel(line, channel_text.status[status - 0x80]);
    return show_channel_data(status, read_track_byte(window, line), window, line);
  }
  const system_label_field& label = system_label_fields[status & 0x0F];
  line.padded_text(label.text, label.length);
  event_formatter show = system_formatters[status & 0x0F];
  if (show == nullptr) return status;
  return show_system_data(show, read_track_byte(window, line), window, line);
}

// A data byte (or the end of input) in status position: the event repeats the last status.
byte_value list_running_status_event(const track_walk& walk, byte_value first,
                                     window_cursor& window, line_cursor& line) {
  if (is_channel_status(walk.last_status)) {
    show_channel(line, channel_text.running[walk.last_status - 0x80]);
    return show_channel_data(walk.last_status, first, window, line);
  }
  line.text("---- -----");
  if (carries_running_status(walk.last_status)) {
    return show_system_data(system_formatters[walk.last_status & 0x0F], first, window, line);
  }
  line.text("running status error ");
  line.hex(first);
  return first;
}

// "%9ld " with the event's delta time, or in total mode with the running total.
template <bool total_mode>
void show_time(line_cursor& line, total_time_column& column, std::int32_t time) {
  if (total_mode) return column.show(line, time);
  if (time >= 0 && time < short_delta_count) {
    return line.padded_text(delta_column.text[time], delta_column_length);
  }
  if (time >= 0 && time < short_delta_count * 1000) {
    // "%6d" of the thousands, the last six places of the thousands' own "%9ld " column, then
    // "%03d " of the rest.
    constexpr std::size_t thousands_length = 6;
    line.bytes(delta_column.text[time / 1000] + delta_column_length - 1 - thousands_length,
               thousands_length);
    return line.padded_text(number_text.digit_triple[time % 1000], 4);
  }
  line.dec(time, 9);
  line.chr(' ');
}

// Lists one event; false when the walk is over.
template <bool total_mode>
bool list_event(track_walk& walk, total_time_column& column, window_cursor& window,
                line_cursor& line) {
  line.start_line();
  std::uint32_t delta;
  if (!read_delta_time(reader(window, line), delta)) {
    return false;
  }
  walk.total_time += delta;
  show_time<total_mode>(line, column,
                        static_cast<std::int32_t>(total_mode ? walk.total_time : delta));
  byte_value status = read_track_byte(window, line);
  byte_value last = status < 128 ? list_running_status_event(walk, status, window, line)
                                 : list_status_event(walk, status, window, line);
  line.chr('\n');
  return last != end_of_input;
}

// Lists the track's events, reading their bytes and writing their lines each on one cursor
// that lives as long as the track: flattened, so that both cursors and the walk stay in
// registers, and made for each time mode, so that no event tests the mode. The total column
// keeps its own state apart, as it is formed out of line.
template <bool total_mode>
[[gnu::flatten]] void list_events(byte_input& in) {
  track_walk walk;
  total_time_column column;
  window_cursor window(in);
  line_cursor line(out());
  while (list_event<total_mode>(walk, column, window, line)) {
  }
}

void list_track(byte_input& in, int total_mode) {
  read_chunk_header(in);
  if (total_mode) return list_events<true>(in);
  list_events<false>(in);
}

}  // namespace

// Its start on a 64-byte line, so that where its hot loop stands, which moved its time by some
// 4 % as the code placed before it changed, no longer depends on that code.
[[gnu::aligned(64)]] void walk_tracks(byte_input& in, int total_mode) {
  scan.track_no = 0;
  for (;;) {
    try {
      list_track(in, total_mode);
      return;
    } catch (const track_restart&) {
      // The track ended by count and another is due: start again at its chunk header.
    }
  }
}

}  // namespace seqlist
