#include "scan/track_walker.h"

#include <cstring>

#include "decode/formatters.h"
#include "scan/block_read.h"
#include "scan/event_line_fields.h"
#include "scan/fatal_stop.h"
#include "scan/scan.h"
#include "scan/total_time_column.h"
#include "tables/note_tables.h"
#include "tables/status_labels.h"

namespace seqlist {
namespace {

// What the walk keeps for the track being listed.
struct track_walk {
  explicit track_walk(int mode) : total_mode(mode) {}
  int total_mode;
  std::int16_t last_status = 0;
  std::uint32_t total_time = 0;  // wraps in 32 bits; printed as a signed 32-bit number
  total_time_column total_column;
};

constexpr event_formatter channel_formatters[7] = {
    show_note, show_note, show_note, show_control, show_program, show_pressure, show_bend,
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

// Reads a variable-length delta time into `delta`; false when the input ends inside it.
bool read_delta_time(byte_input& in, std::uint32_t& delta) {
  delta = 0;
  byte_value byte;
  do {
    byte = read_track_byte(in);
    if (byte == end_of_input) return false;
    delta = delta * 128 + static_cast<std::uint32_t>(byte & 0x7F);
  } while (byte >= 128);
  return true;
}

// The formatter that takes an event's data, with the first data byte; no formatter where the
// event has no data, and `first` is then the event's last byte.
struct event_data {
  event_formatter show;
  byte_value first;
};

// "ch=%x " with the status's channel index, then `label`.
void show_channel(output_cursor& line, int status, const char* label) {
  line.bytes(channel_field.text[status & 0x0F], channel_field_length);
  line.bytes(label, channel_label_length);
}

event_formatter channel_formatter(int status) {
  return channel_formatters[(status >> 4) - 8];
}

event_data start_channel_event(byte_value status, byte_input& in, output_cursor& line) {
  show_channel(line, status, channel_status_labels[(status >> 4) - 8]);
  return {channel_formatter(status), read_track_byte(in, line)};
}

event_data start_system_event(byte_value status, byte_input& in, output_cursor& line) {
  line.text(system_status_labels[status & 0x0F]);
  event_formatter show = system_formatters[status & 0x0F];
  return {show, show ? read_track_byte(in, line) : status};
}

// A data byte (or the end of input) in status position: the event repeats the last status.
event_data start_running_status_event(const track_walk& walk, byte_value first,
                                      output_cursor& line) {
  if (is_channel_status(walk.last_status)) {
    show_channel(line, walk.last_status, "-----");
    return {channel_formatter(walk.last_status), first};
  }
  line.text("---- -----");
  if (carries_running_status(walk.last_status)) {
    return {system_formatters[walk.last_status & 0x0F], first};
  }
  line.text("running status error ");
  line.hex(first);
  return {nullptr, first};
}

// "%9ld " with the event's delta time, or in total mode with the running total.
void show_time(output_cursor& line, track_walk& walk, std::int32_t time) {
  if (walk.total_mode) return walk.total_column.show(line, time);
  if (time >= 0 && time < short_delta_count) {
    return line.padded_text(delta_column.text[time], delta_column_length);
  }
  line.dec(time, 9);
  line.chr(' ');
}

// Prints the event's time column and its channel and label, reads its status byte and its
// first data byte, all on one cursor, and tells which formatter takes the event's data.
event_data start_event(track_walk& walk, std::int32_t time, byte_input& in) {
  output_cursor line(out());
  show_time(line, walk, time);
  byte_value status = read_track_byte(in, line);
  if (status < 128) return start_running_status_event(walk, status, line);
  walk.last_status = status;
  if (is_channel_status(status)) return start_channel_event(status, in, line);
  return start_system_event(status, in, line);
}

// The percussion name of a note-on on channel index 9, then the newline.
void end_line(const track_walk& walk, byte_value key) {
  constexpr std::int16_t drum_note_on = 0x99;  // note-on on channel index 9
  output_cursor line(out());
  if (walk.last_status == drum_note_on && key >= first_percussion_key &&
      key <= last_percussion_key) {
    const percussion_field& field = percussion_fields()[key - first_percussion_key];
    line.padded_text(field.text, field.length);
  }
  line.chr('\n');
}

// Lists one event; false when the walk is over.
bool list_event(track_walk& walk, byte_input& in) {
  std::uint32_t delta;
  if (!read_delta_time(in, delta)) return false;
  walk.total_time += delta;
  auto time = static_cast<std::int32_t>(walk.total_mode ? walk.total_time : delta);
  event_data data = start_event(walk, time, in);
  byte_value last = data.show ? data.show(data.first, in) : data.first;
  end_line(walk, data.first);
  return last != end_of_input;
}

void list_track(byte_input& in, int total_mode) {
  read_chunk_header(in);
  track_walk walk(total_mode);
  while (list_event(walk, in)) {
  }
}

}  // namespace

void walk_tracks(byte_input& in, int total_mode) {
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
