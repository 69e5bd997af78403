#include "rebuild/track_lines.h"

#include <string_view>

#include "rebuild/buffer_knowledge.h"
#include "rebuild/event_line.h"
#include "rebuild/track_ends.h"

namespace seqlist::rebuild {
namespace {

constexpr std::string_view not_midi_line = "\nseqlist:this file is not midi file\n";

// A chunk ID other than "MTrk", which the listing shows up to its first zero byte before the
// fatal stop: written with zero bytes for the ones not shown.
bool take_other_chunk_id(build_context& ctx, line_reader& r) {
  for (std::size_t shown = 0; shown <= 4; ++shown) {
    line_reader probe = r;
    std::string_view id;
    if (probe.take_bytes(shown, id) && probe.take(not_midi_line) &&
        id.find('\0') == std::string_view::npos) {
      std::uint8_t bytes[4] = {0, 0, 0, 0};
      std::copy(id.begin(), id.end(), bytes);
      ctx.out.put(bytes, 4);
      r = probe;
      return true;
    }
  }
  return false;
}

void open_track(build_context& ctx, std::int32_t declared) {
  ctx.length_field_at = ctx.out.position();
  ctx.declared_length = declared;
  ctx.bytes_added = 0;
  put_big_endian32(ctx.out, ctx.options.keep_lengths ? static_cast<std::uint32_t>(declared) : 0);
  note_shown(ctx, 0, 4);  // the chunk ID and length, read into the buffer
  ctx.track_open = true;
  ++ctx.tracks_opened;
  ctx.track_ends_after_event = false;
  ctx.last_status = 0;
  ctx.last_time = 0;
}

// "track %d data length=%ld" opens a track; false when the listing stops instead.
bool build_chunk_line(build_context& ctx, line_reader& r) {
  if (take_cant_read(r)) return false;
  if (!r.take("track ")) {
    if (take_other_chunk_id(ctx, r)) return false;
    r.fail("expected the chunk line of a track");
  }
  r.decimal("the track number");
  ctx.out.put(reinterpret_cast<const std::uint8_t*>("MTrk"), 4);
  if (take_cant_read(r)) return false;
  r.expect(" data length=", "\" data length=\"");
  std::int64_t declared = r.decimal("the track length");
  if (declared < INT32_MIN || declared > INT32_MAX) {
    r.fail("the track length does not fit in 32 bits");
  }
  r.end_line();
  open_track(ctx, static_cast<std::int32_t>(declared));
  return true;
}

}  // namespace

void build_tracks(build_context& ctx) {
  for (;;) {
    line_reader r(ctx.in.pos(), ctx.in.end());
    ctx.mark_line(r);
    bool opened = build_chunk_line(ctx, r);
    ctx.in.advance_to(r.pos());
    if (!opened) return;
    try {
      while (build_event_line(ctx)) {
      }
      close_track(ctx);
      return;
    } catch (const track_ended& end) {
      close_abandoned_track(ctx, end);
      ctx.in.advance_to(end.resume);
    }
  }
}

}  // namespace seqlist::rebuild
