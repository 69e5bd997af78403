#include "rebuild/event_line.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "rebuild/event_kinds.h"
#include "rebuild/plain_channel_line.h"
#include "rebuild/track_ends.h"
#include "tables/status_labels.h"

namespace seqlist::rebuild {
namespace {

bool is_channel_status(int status) {
  return status >= 0x80 && status <= 0xEF;
}

// A system status after which a data byte in status position starts another event of its kind.
bool carries_running_status(int status) {
  return status == 0xF0 || status == 0xF5 || status == 0xF7 || status == 0xFF;
}

// The time column: the delta time, or in total mode the running total of the track, which
// wraps in 32 bits as the listing's does. It is written in at least `length` bytes.
void build_time(build_context& ctx, line_reader& r, std::int64_t length) {
  r.skip_column_blanks();
  std::int64_t time = r.decimal("the time");
  if (time < INT32_MIN || time > INT32_MAX) r.fail("the time does not fit in 32 bits");
  auto value = static_cast<std::uint32_t>(time);
  std::uint32_t delta = ctx.total_mode ? value - ctx.last_time : value;
  ctx.last_time = value;
  put_variable_length(ctx.out, delta, length);
  if (!r.take(" ")) r.fail("expected a blank after the time");
}

// The label of a channel message, five characters.
int take_channel_label(line_reader& r) {
  std::string_view label;
  line_reader after = r;
  int index = after.take_bytes(5, label) ? channel_label_index(label.data()) : -1;
  if (index < 0) r.fail("expected the label of a channel message");
  r = after;
  return index;
}

struct system_label {
  std::string_view text;
  int status;
};

// The system statuses' labels in Shift_JIS and converted to UTF-8, with their lengths counted
// once: meta and exclusive events first, which are most of a listing's system lines, then the
// others in the order of their statuses, so that the label the three undefined statuses share
// stands for the first of them.
std::vector<system_label> system_labels_in_order() {
  std::vector<system_label> labels;
  for (int i : {0xF, 0x0, 0x7}) labels.push_back({system_status_labels[i], 0xF0 + i});
  for (int i = 0; i < 16; ++i) {
    if (i != 0xF && i != 0x0 && i != 0x7) labels.push_back({system_status_labels[i], 0xF0 + i});
  }
  for (int i = 0; i < 16; ++i) {
    if (system_status_labels_utf8[i] != nullptr) {
      labels.push_back({system_status_labels_utf8[i], 0xF0 + i});
    }
  }
  return labels;
}

// The system status whose label comes next, in Shift_JIS or converted to UTF-8.
int system_status(line_reader& r) {
  static const std::vector<system_label> labels = system_labels_in_order();
  for (const system_label& label : labels) {
    if (r.at(label.text[0]) && r.take(label.text)) return label.status;
  }
  r.fail("expected the label of an event");
}

void build_channel_event(build_context& ctx, line_reader& r) {
  std::int64_t channel = r.hex("the channel");
  if (channel > 0xF) r.fail("the channel is not 0 to f");
  r.skip_blanks();
  if (r.take("-----")) {
    if (!is_channel_status(ctx.last_status) || (ctx.last_status & 0x0F) != channel) {
      r.fail("no message on this channel for running status to continue");
    }
    return build_channel_fields(ctx, r, ctx.last_status, true);
  }
  int status = (take_channel_label(r) + 8) << 4 | static_cast<int>(channel);
  ctx.out.put(static_cast<std::uint8_t>(status));
  ctx.last_status = status;
  build_channel_fields(ctx, r, status, false);
}

void build_running_system_event(build_context& ctx, line_reader& r) {
  if (carries_running_status(ctx.last_status)) {
    return build_system_fields(ctx, r, ctx.last_status, true);
  }
  if (is_channel_status(ctx.last_status)) {
    r.fail("running status after a channel message is written ch=N -----");
  }
  r.expect("running status error", "running status error or the fields of an event");
  int byte = byte_from_hex(r.hex("the byte"), r, "the byte");
  if (byte >= 128) r.fail("a byte in status position of 128 or more is a status");
  ctx.data(byte);
}

void build_status_event(build_context& ctx, line_reader& r) {
  int status = system_status(r);
  ctx.out.put(static_cast<std::uint8_t>(status));
  ctx.last_status = status;
  build_system_fields(ctx, r, status, false);
}

// The event after the time column.
void build_event_body(build_context& ctx, line_reader& r) {
  if (r.take("ch=")) {
    build_channel_event(ctx, r);
  } else if (r.take("---- -----")) {
    build_running_system_event(ctx, r);
  } else {
    build_status_event(ctx, r);
  }
}

// Under --keep-lengths, where the listed file ended inside the last track: the missing bytes
// that the rest of the line shows (ffff or -1, each a read past the end of the file) up to a
// track-end line there count towards the track's length too, so that line tells how many
// bytes the track held. A rebuilt file that holds another number would list differently.
void check_reads_past_end_of_file(const build_context& ctx, const line_reader& r) {
  if (!ctx.options.keep_lengths || !ctx.track_open) return;
  line_reader rest = r;
  std::string_view line = rest.take_rest_of_line();
  std::size_t end_line = line.find("---------- track ");
  if (end_line == std::string_view::npos) return;
  std::int64_t reads = 1;  // the missing byte that ended the file
  for (std::string_view shown : {"ffff", "-1"}) {
    for (std::size_t at = line.find(shown); at < end_line; at = line.find(shown, at + 1)) ++reads;
  }
  if (ctx.track_bytes() + reads != ctx.declared_length) {
    r.fail("the track's bytes and missing bytes do not add up to its declared length");
  }
}

}  // namespace

bool build_event_line(build_context& ctx) {
  if (!ctx.options.general_only && build_plain_channel_lines(ctx)) return true;
  line_reader r(ctx.in.pos(), ctx.in.end());
  ctx.hidden_delta_bytes = 0;
  int ends = take_track_ends(ctx, r, read_point::delta_time);
  std::int64_t delta_bytes = delta_bytes_read(ctx, ends);
  if (r.at_end()) {
    // The walk ended reading a delta time: the last of the lines was the end of the file.
    for (std::int64_t i = 1; i < delta_bytes; ++i) ctx.out.put(0x80);
    ctx.in.advance_to(r.pos());
    return false;
  }
  // After the last track's end lines the event's own line writes the bytes.
  if (ends > 0) ctx.mark_line(r);
  build_time(ctx, r, delta_bytes);
  take_track_ends(ctx, r, read_point::field);
  try {
    build_event_body(ctx, r);
  } catch (const file_ended&) {
    check_reads_past_end_of_file(ctx, r);
    throw;
  }
  // The rest of the line names what the bytes mean.
  if (!r.skip_line() && !ctx.in.at_end()) r.fail("the line is too long");
  if (ctx.track_ends_after_event) close_track(ctx);
  ctx.in.advance_to(r.pos());
  return true;
}

}  // namespace seqlist::rebuild
