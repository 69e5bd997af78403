/*
 * Rebuilds what follows the status byte of a system message. The status picks the fields, and the
 * first goes through read_first_byte, which refuses 128 or more under running status. Exclusive
 * bytes are gathered in ctx.event_bytes before their length is written, because that length may
 * have to be their count. An event cut short leaves by exception.
 */
#include "build/event_kinds.h"
#include "build/track_ends.h"

namespace seqlist::build {
namespace {

constexpr field_form length_field{"l=", false};
constexpr field_form hex_byte_field{"x", true};

// The event's bytes as the listing shows them, when it is cut short: its listed length and the
// bytes shown before the cut.
void write_as_listed(build_context& ctx, int length, const std::vector<std::uint8_t>& bytes) {
  ctx.out.put(static_cast<std::uint8_t>(length));
  ctx.out.put(bytes.data(), bytes.size());
}

}  // namespace

void write_data_length(build_context& ctx, const line_reader& r, int listed, std::size_t count,
                       bool running) {
  // With 5 listed and 3 bytes shown, the default mode writes 3 and kept lengths write 5.
  if (ctx.options.keep_lengths || static_cast<std::size_t>(listed) == count) {
    ctx.out.put(static_cast<std::uint8_t>(listed));
    return;
  }
  // A count of 128 is written as 81 00, and a first byte with its top bit set would be read as a
  // new status.
  if (running && count >= 128) r.fail("a running-status event holds at most 127 data bytes");
  put_variable_length(ctx.out, static_cast<std::uint32_t>(count));
}

void build_exclusive_fields(build_context& ctx, line_reader& r, int length, bool running) {
  if (length < 0) throw file_ended{};
  std::vector<std::uint8_t>& bytes = ctx.event_bytes;
  bytes.clear();
  bool missing = false;
  try {
    for (;;) {
      take_track_ends(ctx, r, read_point::field);
      if (!r.at_hex()) break;
      int byte = byte_from_hex(r.hex("an exclusive byte"), r, "an exclusive byte");
      if (byte < 0) {
        missing = true;
        break;
      }
      bytes.push_back(static_cast<std::uint8_t>(byte));
    }
  } catch (const track_ended&) {
    // Written before the exception goes on: with kept lengths, close_abandoned_track refuses a
    // track cut inside a field if even one byte is missing.
    write_as_listed(ctx, length, bytes);
    throw;
  }
  if (missing) {
    write_as_listed(ctx, length, bytes);
    throw file_ended{};
  }
  write_data_length(ctx, r, length, bytes.size(), running);
  ctx.out.put(bytes.data(), bytes.size());
}

void build_system_fields(build_context& ctx, line_reader& r, int status, bool running) {
  switch (status) {
    case 0xF0:
    case 0xF7:
      return build_exclusive_fields(ctx, r, read_first_byte(ctx, r, length_field, running),
                                    running);
    case 0xF1:
    case 0xF3:
      return ctx.data(read_first_byte(ctx, r, hex_byte_field, running));
    case 0xF2:
      ctx.data(read_first_byte(ctx, r, hex_byte_field, running));
      take_track_ends(ctx, r, read_point::field);
      return ctx.data(read_byte_field(r, hex_byte_field, "the second data byte"));
    case 0xF5:
      return ctx.data(read_first_byte(ctx, r, {"c=", false}, running));
    case 0xFF:
      // The type is handed on unwritten, since build_meta_fields writes it.
      return build_meta_fields(ctx, r, read_first_byte(ctx, r, {"t=x", true}, running));
    default:
      return;  // the status alone
  }
}

}  // namespace seqlist::build
