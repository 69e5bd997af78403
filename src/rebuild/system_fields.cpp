/*
 * Rebuilds the data of a system event from its listing fields, chosen by the status byte. Short
 * messages hand their bytes straight to the context, F0 and F7 gather theirs one by one until the
 * hex fields stop, and FF goes on to the meta event code.
 */
#include "rebuild/buffer_knowledge.h"
#include "rebuild/event_data.h"
#include "rebuild/event_kinds.h"
#include "rebuild/track_ends.h"

namespace seqlist::rebuild {
namespace {

constexpr field_form length_field{"l=", false};
constexpr field_form hex_byte_field{"x", true};

}  // namespace

void build_exclusive_fields(build_context& ctx, line_reader& r, int status, int length,
                            bool running) {
  if (length < 0) throw file_ended{};
  event_data data(ctx, length);
  std::size_t shown = 0;
  read_event_data(data, [&] {
    for (;; ++shown) {
      take_track_ends(ctx, r, read_point::field);
      int byte = r.take_spaced_hex_byte();
      // A negative result is no error yet: without a hex digit here the bytes are over, else the
      // general read decides, and a negative value from that ends the file.
      if (byte < 0) {
        if (!r.at_hex()) return;
        byte = byte_from_hex(r.hex("an exclusive byte"), r, "an exclusive byte");
        if (byte < 0) throw file_ended{};
      }
      data.add(static_cast<std::uint8_t>(byte));
      // The range is half-open: the third byte, with `shown` at 2, notes position 2 alone.
      note_shown(ctx, shown, shown + 1);
    }
  });
  // The decoders name a message from its first bytes; F7 tests only the first.
  if (status == 0xF0) check_leftovers(ctx, r, shown, named_positions);
  if (status == 0xF7 && shown == 0) check_leftovers(ctx, r, 0, 1);
  data.finish(r, running);
}

void build_system_fields(build_context& ctx, line_reader& r, int status, bool running) {
  switch (status) {
    case 0xF0:
    case 0xF7:
      return build_exclusive_fields(ctx, r, status, read_first_byte(ctx, r, length_field, running),
                                    running);
    case 0xF1:
    case 0xF3:
      return ctx.data(read_first_byte(ctx, r, hex_byte_field, running));
    case 0xF2:
      ctx.data(read_first_byte(ctx, r, hex_byte_field, running));
      // The track may end between the two data bytes, so its end lines are taken before the second
      // is read.
      take_track_ends(ctx, r, read_point::field);
      return ctx.data(read_byte_field(r, hex_byte_field, "the second data byte"));
    case 0xF5:
      return ctx.data(read_first_byte(ctx, r, {"c=", false}, running));
    case 0xFF:
      return build_meta_fields(ctx, r, read_first_byte(ctx, r, {"t=x", true}, running));
    default:
      return;  // the status alone
  }
}

}  // namespace seqlist::rebuild
