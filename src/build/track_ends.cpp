#include "build/track_ends.h"

#include <string>

namespace seqlist::build {
namespace {

constexpr std::string_view end_line_start = "---------- track ";

// The most bytes the listing can keep from view at a track end, and the byte that stands in
// for them: continuation bytes of a delta time of at most four bytes, or a meta event's data.
struct hidden_bytes {
  std::int64_t most;
  std::uint8_t stand_in;
};

hidden_bytes hidden_at(read_point where) {
  switch (where) {
    case read_point::delta_time:
      return {3, 0x80};
    case read_point::meta_data:
      return {255, 0x00};
    default:
      return {0, 0x00};
  }
}

}  // namespace

void take_track_ends(build_context& ctx, line_reader& r, read_point where) {
  while (r.starts_with(end_line_start)) {
    const char* line = r.pos();
    r.take(end_line_start);
    r.decimal("the track number");
    r.expect(" end\n", "\" end\" after the track number");
    ++ctx.ends_seen;
    if (ctx.ends_seen < ctx.track_count) throw track_ended{where, line, r.pos()};
    if (!ctx.track_open || ctx.track_ends_after_event) continue;
    // The last track: what follows are bytes past its end. In the default mode a track that
    // ends inside an event takes the whole event.
    if (where == read_point::delta_time || ctx.options.keep_lengths) {
      close_track(ctx);
    } else {
      ctx.track_ends_after_event = true;
    }
  }
}

void close_track(build_context& ctx) {
  if (!ctx.track_open) return;
  if (!ctx.options.keep_lengths) {
    std::int64_t length = ctx.track_bytes();
    std::uint8_t field[4] = {
        static_cast<std::uint8_t>(length >> 24), static_cast<std::uint8_t>(length >> 16),
        static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)};
    ctx.out.patch(ctx.length_field_at, field, 4);
  }
  ctx.track_open = false;
  ctx.track_ends_after_event = false;
  ctx.midi_end = ctx.out.position();
}

void close_abandoned_track(build_context& ctx, const track_ended& end) {
  if (ctx.options.keep_lengths) {
    std::int64_t missing = std::int64_t{ctx.declared_length} - ctx.track_bytes();
    hidden_bytes hidden = hidden_at(end.where);
    if (missing > hidden.most) {
      throw listing_error{end.line, "the track ends " + std::to_string(missing) +
                                        " bytes before its declared length"};
    }
    for (; missing > 0; --missing) ctx.out.put(hidden.stand_in);
  }
  close_track(ctx);
}

}  // namespace seqlist::build
