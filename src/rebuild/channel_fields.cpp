#include <cstring>

#include "rebuild/channel_label_guess.h"
#include "rebuild/event_kinds.h"
#include "rebuild/track_ends.h"
#include "tables/status_labels.h"

namespace seqlist::rebuild {
namespace {

// The fields of the channel messages, by status 0x80 to 0xE0: note off, note on, key
// pressure, control change, program change, channel pressure, pitch bend.
constexpr field_form note_key{"k=x", true};
constexpr field_form note_velocity{"v=x", true};
constexpr field_form controller{"p=", false};
constexpr field_form control_value{"v=", false};
constexpr field_form pressure{"v=", false};
constexpr field_form bend_low{"l=x", true};
constexpr field_form bend_high{"m=x", true};

[[gnu::always_inline]] inline void build_second_byte(build_context& ctx, line_reader& r,
                                                     field_form form) {
  take_track_ends(ctx, r, read_point::field);
  ctx.data(read_byte_field(r, form, "the second data byte"));
}

// Inline here, so that each channel message compares its own keys as constants.
[[gnu::always_inline]] inline int read_first_channel_byte(build_context& ctx, line_reader& r,
                                                          field_form form, bool running) {
  if (!running) take_track_ends(ctx, r, read_point::field);
  int byte = read_byte_field(r, form, "the first data byte");
  if (running && byte >= 128) {
    r.fail("a running-status event cannot begin with a byte of 128 or more");
  }
  return byte;
}

}  // namespace

// The label that its first characters allow, compared whole.
int channel_label_index(const char* p) {
  int index = channel_label_guess(p);
  return index >= 0 && std::memcmp(p, channel_status_labels[index], 5) == 0 ? index : -1;
}

int read_first_byte(build_context& ctx, line_reader& r, field_form form, bool running) {
  return read_first_channel_byte(ctx, r, form, running);
}

void build_channel_fields(build_context& ctx, line_reader& r, int status, bool running) {
  switch (status >> 4) {
    case 0xB:
      ctx.data(read_first_channel_byte(ctx, r, controller, running));
      return build_second_byte(ctx, r, control_value);
    case 0xC:
      return ctx.data(read_first_channel_byte(ctx, r, controller, running));
    case 0xD:
      return ctx.data(read_first_channel_byte(ctx, r, pressure, running));
    case 0xE:
      ctx.data(read_first_channel_byte(ctx, r, bend_low, running));
      return build_second_byte(ctx, r, bend_high);
    default:
      ctx.data(read_first_channel_byte(ctx, r, note_key, running));
      return build_second_byte(ctx, r, note_velocity);
  }
}

}  // namespace seqlist::rebuild
