#include "scan/track_walker.h"

#include <cstring>

#include "decode/formatters.h"
#include "scan/block_read.h"
#include "scan/fatal_stop.h"
#include "scan/scan.h"
#include "tables/note_tables.h"
#include "tables/status_labels.h"

namespace seqlist {
namespace {

// What the walk keeps for the track being listed.
struct track_walk {
  int total_mode;
  std::int16_t last_status = 0;
  std::uint32_t total_time = 0;  // wraps in 32 bits; printed as a signed 32-bit number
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

// "%9ld " with the event's time.
void show_time(std::int32_t time) {
  output_cursor line(out());
  line.dec(time, 9);
  line.chr(' ');
}

// Every channel status label, like the running-status mark "-----", has five characters: copied
// as a fixed count, it takes two moves instead of a length search and a library copy.
constexpr std::size_t channel_label_length = 5;

// "ch=%x " for each channel index, made once so that the field is one fixed copy.
constexpr std::size_t channel_field_length = 5;
struct channel_fields {
  char text[16][channel_field_length];
};

constexpr channel_fields make_channel_fields() {
  constexpr char hex_digits[] = "0123456789abcdef";
  channel_fields fields{};
  for (int channel = 0; channel < 16; ++channel) {
    char* field = fields.text[channel];
    field[0] = 'c';
    field[1] = 'h';
    field[2] = '=';
    field[3] = hex_digits[channel];
    field[4] = ' ';
  }
  return fields;
}
constexpr channel_fields channel_field = make_channel_fields();

// "ch=%x " with the status's channel index, then `label`.
void show_channel(int status, const char* label) {
  output_cursor line(out());
  line.bytes(channel_field.text[status & 0x0F], channel_field_length);
  line.bytes(label, channel_label_length);
}

void show_percussion_name(const track_walk& walk, byte_value key) {
  if ((walk.last_status & 0x0F) != 9 || key < first_percussion_key || key > last_percussion_key)
    return;
  out().chr(' ');
  out().text(percussion_names[key - first_percussion_key]);
}

byte_value show_channel_event(const track_walk& walk, byte_value first, byte_input& in) {
  int kind = (walk.last_status >> 4) - 8;
  byte_value last = channel_formatters[kind](first, in);
  if (kind == 1) show_percussion_name(walk, first);
  return last;
}

byte_value list_status_event(const track_walk& walk, byte_value status, byte_input& in) {
  if (is_channel_status(status)) {
    show_channel(status, channel_status_labels[(status >> 4) - 8]);
    return show_channel_event(walk, read_track_byte(in), in);
  }
  out().text(system_status_labels[status & 0x0F]);
  event_formatter show = system_formatters[status & 0x0F];
  return show ? show(read_track_byte(in), in) : status;
}

byte_value list_running_status_event(const track_walk& walk, byte_value first, byte_input& in) {
  if (is_channel_status(walk.last_status)) {
    show_channel(walk.last_status, "-----");
    return show_channel_event(walk, first, in);
  }
  out().text("---- -----");
  if (carries_running_status(walk.last_status)) {
    return system_formatters[walk.last_status & 0x0F](first, in);
  }
  out().text("running status error ");
  out().hex(first);
  return first;
}

// Lists one event; false when the walk is over.
bool list_event(track_walk& walk, byte_input& in) {
  std::uint32_t delta;
  if (!read_delta_time(in, delta)) return false;
  walk.total_time += delta;
  show_time(static_cast<std::int32_t>(walk.total_mode ? walk.total_time : delta));
  byte_value status = read_track_byte(in);
  if (status >= 128) walk.last_status = status;
  byte_value last = status >= 128 ? list_status_event(walk, status, in)
                                  : list_running_status_event(walk, status, in);
  out().chr('\n');
  return last != end_of_input;
}

void list_track(byte_input& in, int total_mode) {
  read_chunk_header(in);
  track_walk walk{total_mode};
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
