#include "rebuild/track_ends.h"

#include <algorithm>
#include <string>

#include "rebuild/buffer_knowledge.h"

namespace seqlist::rebuild {
namespace {

constexpr std::string_view end_line_start = "---------- track ";

// The most bytes the listing can keep from view at a track end, and the byte that stands in
// for them: continuation bytes of a delta time, or a meta event's data. Any number of bytes
// with the top bit set may run into a track's end; past this many a declared length is taken
// to be wrong rather than written out.
constexpr std::int64_t max_hidden_delta_bytes = 1 << 16;

struct hidden_bytes {
  std::int64_t most;
  std::uint8_t stand_in;
};

hidden_bytes hidden_at(const build_context& ctx, read_point where) {
  switch (where) {
    case read_point::delta_time:
      return {max_hidden_delta_bytes, 0x80};
    case read_point::meta_data:
      return {ctx.meta_length - 1, 0x00};
    default:
      return {0, 0x00};
  }
}

// What the track lacks of its declared length.
std::int64_t missing_bytes(const build_context& ctx) {
  return std::int64_t{ctx.declared_length} - ctx.track_bytes();
}

[[noreturn]] void refuse_short_track(const char* line, std::int64_t missing) {
  throw listing_error{
      line, "the track ends " + std::to_string(missing) + " bytes before its declared length"};
}

// Writes stand-ins for bytes of the track that the listing kept from view, where the walk read
// them at `where`; `line` is the track-end line, for the message when there are too many.
void write_hidden_bytes(build_context& ctx, std::int64_t missing, read_point where,
                        const char* line) {
  hidden_bytes hidden = hidden_at(ctx, where);
  if (missing > hidden.most) {
    refuse_short_track(line, missing);
  }
  for (; missing > 0; --missing) ctx.out.put(hidden.stand_in);
}

// The last track's end under --keep-lengths, at a line that ends a run of `run` track-end
// lines. Inside an event every byte of the track is shown by the end of the event, so a count
// that falls short holds bytes the listing cannot show where they were (a delta time written
// in more bytes than it needs); at the start of a line the bytes it lacks are the continuation
// bytes of the delta time being read. Of a meta event's data, those read before the track's
// end are written after its label: all but one for each line of the run.
void close_last_track_as_listed(build_context& ctx, read_point where, const char* line, int run) {
  std::int64_t missing = missing_bytes(ctx);
  if (where == read_point::meta_data) missing -= ctx.meta_length - run;
  if (where != read_point::delta_time && missing > 0) {
    throw listing_error{line, "the track's events come to " + std::to_string(missing) +
                                  " bytes less than its declared length"};
  }
  if (missing > max_hidden_delta_bytes) {
    refuse_short_track(line, missing);
  }
  ctx.hidden_delta_bytes = std::max<std::int64_t>(missing, 0);
  close_track(ctx);
}

// Under --standard: the track holds other bytes than its listed length counts, those that
// --standard added aside.
void report_track_length(build_context& ctx, std::int64_t length) {
  ctx.report(strict::finding_kind::track_length, ctx.length_field_at - 4,
             "track " + std::to_string(ctx.current_track()) + " declares " +
                 std::to_string(ctx.declared_length) + " bytes, holds " +
                 std::to_string(length - ctx.bytes_added),
             "length written as " + std::to_string(length));
}

}  // namespace

std::int64_t delta_bytes_read(const build_context& ctx, int run) {
  if (!ctx.options.keep_lengths || run == 0) return 0;
  return ctx.hidden_delta_bytes + run;
}

int take_track_ends_here(build_context& ctx, line_reader& r, read_point where) {
  int run = 0;
  const char* last_track_end = nullptr;
  for (; r.starts_with(end_line_start); ++run) {
    const char* line = r.pos();
    r.take(end_line_start);
    std::int64_t number = r.decimal("the track number");
    // Under --keep-lengths the numbers, which count the lines, tell whether a text swallowed
    // one or took one of its own for the listing's.
    if (ctx.options.keep_lengths && number != ctx.ends_seen) {
      r.fail("track-end line " + std::to_string(number) + " where " +
             std::to_string(ctx.ends_seen) + " is due");
    }
    r.expect(" end\n", "\" end\" after the track number");
    ++ctx.ends_seen;
    if (ctx.ends_seen < ctx.track_count) throw track_ended{where, line, r.pos()};
    if (!ctx.track_open || ctx.track_ends_after_event || last_track_end) continue;
    // The last track: what follows are bytes past its end. In the default mode a track that
    // ends inside an event takes the whole event.
    if (ctx.options.keep_lengths) {
      last_track_end = line;
    } else if (where == read_point::delta_time) {
      close_track(ctx);
    } else {
      ctx.track_ends_after_event = true;
    }
  }
  if (last_track_end) close_last_track_as_listed(ctx, where, last_track_end, run);
  return run;
}

void close_track(build_context& ctx) {
  if (!ctx.track_open) return;
  if (!ctx.options.keep_lengths) {
    std::int64_t length = ctx.track_bytes();
    if (ctx.options.standard && length - ctx.bytes_added != ctx.declared_length) {
      report_track_length(ctx, length);
    }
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
    std::int64_t missing = missing_bytes(ctx);
    write_hidden_bytes(ctx, missing, end.where, end.line);
    if (end.where == read_point::meta_data && missing > 0) {
      note_unshown(ctx, 0, static_cast<std::size_t>(missing));
    }
  }
  close_track(ctx);
}

}  // namespace seqlist::rebuild
