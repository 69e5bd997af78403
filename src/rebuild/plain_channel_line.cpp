#include "rebuild/plain_channel_line.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "rebuild/channel_label_guess.h"
#include "rebuild/fixed_fields.h"
#include "rebuild/line_words.h"
#include "rebuild/plain_line_bytes.h"
#include "rebuild/plain_system_lines.h"
#include "tables/status_labels.h"

namespace seqlist::rebuild {
namespace {

// Where the fields stand on such a line: "%9ld " (the time), "ch=%x " and the five-character
// label, then the data fields, "%2x" or "%3d" each at a fixed place.
constexpr int channel_at = 13;
constexpr int label_at = 15;
// The longest stretch these positions reach, the blank after the second field included.
constexpr int fixed_length = 33;
// The most bytes one line writes: those of a meta or exclusive line, more than the delta time
// of five bytes, the status and the two data bytes of a channel line.
constexpr std::size_t most_bytes = most_system_line_bytes;

// How far ahead of the line read the listing's bytes are asked into the cache: a listing
// mapped into memory is read where it lies, straight from memory, whose next page the
// processor would otherwise not fetch before the first read of it.
constexpr std::ptrdiff_t prefetch_distance = 2048;

// The kinds of channel message, by status / 16 - 8.
enum channel_kind : int { note_off, note_on, key_pressure, control, program, pressure, bend };

// The time column's blank and the channel field, the channel digit left open.
constexpr const char* channel_field = " ch=? ";

// The fields of each kind from the label's end to the blank after the second field, '?' where
// a value goes. The pressure's "%d" ends the line, and the program's row follows its blank.
constexpr const char* field_layouts[7] = {
    " k=x?? v=x?? ", " k=x?? v=x?? ", " k=x?? v=x?? ", " p=??? v=??? ",
    " p=??? ??????", " v=??????????", " l=x?? m=x?? ",
};

// The fixed characters of a line of one kind after its time column: three words that cover
// the channel field, the label and the fields.
struct line_layout {
  word_layout words[3];

  bool matches(const char* line) const {
    const char* p = line + 9;
    return words[0].matches(load_word(p)) && words[1].matches(load_word(p + 8)) &&
           words[2].matches(load_word(p + 16));
  }
};

line_layout layout_with_label(const char* label, int kind) {
  std::string text = channel_field + std::string(label, 5) + field_layouts[kind];
  return {{layout_of(text, 0, '?'), layout_of(text, 8, '?'), layout_of(text, 16, '?')}};
}

// The layouts by kind: [0] with the kind's label, [1] with the running-status "-----".
using layout_table = std::array<std::array<line_layout, 7>, 2>;
layout_table make_layouts() {
  layout_table layouts;
  for (int kind = 0; kind < 7; ++kind) {
    layouts[0][static_cast<std::size_t>(kind)] =
        layout_with_label(channel_status_labels[kind], kind);
    layouts[1][static_cast<std::size_t>(kind)] = layout_with_label("-----", kind);
  }
  return layouts;
}
const layout_table layouts = make_layouts();

// " v=%d" of a channel pressure at `p`, its digits, which end the line: their value, with the
// newline after them in `newline`, or not_a_byte.
int pressure_field(const char* p, const char*& newline) {
  int value = 0;
  int i = 0;
  for (; i < 3 && static_cast<unsigned>(p[i] - '0') < 10; ++i) value = value * 10 + (p[i] - '0');
  if (i == 0 || p[i] != '\n' || value > 255) return not_a_byte;
  newline = p + i;
  return value;
}

// The data bytes of a line, and the newline that ends it; `second` is -1 for one data byte.
struct line_fields {
  int first;
  int second;
  const char* newline;
};

// The fields of a line of `kind` as seqlist writes them, their fixed characters already
// matched; a byte is not_a_byte or more, or newline null, when they are not so written.
[[gnu::always_inline]] inline line_fields fields_of(int kind, const char* line, const char* end) {
  const char* fields = line + label_at + 5;
  switch (kind) {
    case control:
      return {three_place_decimal(fields + 3), three_place_decimal(fields + 9),
              find_newline(line + fixed_length, end)};
    case program:
      return {three_place_decimal(fields + 3), -1, find_newline(fields + 6, end)};
    case pressure: {
      const char* newline = nullptr;
      int value = pressure_field(fields + 3, newline);
      return {value, -1, newline};
    }
    default:
      return {two_place_hex(fields + 4), two_place_hex(fields + 10),
              find_newline(line + fixed_length, end)};
  }
}

// The running status and time column of the track, kept in place through a run of lines.
struct run_state {
  int last_status;
  std::uint32_t last_time;
};

// A meta or exclusive line, far rarer than channel lines, out of their way.
[[gnu::noinline]] system_line build_system_line(build_context& ctx, std::uint32_t last_time,
                                                std::uint8_t* bytes, const char* line,
                                                const char* end) {
  system_line built = build_plain_meta_line(ctx, last_time, bytes, line, end);
  if (built.next != nullptr) return built;
  return build_plain_exclusive_line(ctx, last_time, bytes, line, end);
}

// Takes the meta or exclusive line at `line` into the run: the start of the next line, or null
// when it is not taken. The state is passed by value, so that it can stay in registers.
[[gnu::always_inline]] inline const char* take_system_line(build_context& ctx, run_state& s,
                                                           std::uint8_t*& bytes, const char* line,
                                                           const char* end) {
  system_line built = build_system_line(ctx, s.last_time, bytes, line, end);
  if (built.next == nullptr) return nullptr;
  bytes = built.bytes_end;
  s.last_time = built.time;
  s.last_status = built.status;
  return built.next;
}

// The bytes of a channel line of `kind`, under running status or with its label, whose time
// column reads `time`: each kind and mode compiled on its own, so that its layout and fields
// are constants. Returns the start of the next line, or null with nothing taken.
template <int kind, bool running, bool total_mode>
[[gnu::always_inline]] inline const char* build_kind_line(run_state& s, std::uint8_t*& bytes,
                                                          const char* line, const char* end,
                                                          std::int64_t time, int channel) {
  if (!layouts[running][kind].matches(line)) return nullptr;
  line_fields data = fields_of(kind, line, end);
  if (data.first >= (running ? 128 : not_a_byte) || data.second >= not_a_byte ||
      data.newline == nullptr) {
    return nullptr;
  }
  auto value = static_cast<std::uint32_t>(time);
  put_delta(bytes, delta_of(value, s.last_time, total_mode));
  s.last_time = value;
  if constexpr (!running) {
    int status = (kind + 8) << 4 | channel;
    s.last_status = status;
    *bytes++ = static_cast<std::uint8_t>(status);
  }
  *bytes++ = static_cast<std::uint8_t>(data.first);
  if constexpr (kind != program && kind != pressure) {
    *bytes++ = static_cast<std::uint8_t>(data.second);
  }
  return data.newline + 1;
}

// The line of `kind` (0 to 6, else none), by the kind's own code.
template <bool running, bool total_mode>
[[gnu::always_inline]] inline const char* build_line_of_kind(unsigned kind, run_state& s,
                                                             std::uint8_t*& bytes, const char* line,
                                                             const char* end, std::int64_t time,
                                                             int channel) {
  switch (kind) {
    case note_off:
      return build_kind_line<note_off, running, total_mode>(s, bytes, line, end, time, channel);
    case note_on:
      return build_kind_line<note_on, running, total_mode>(s, bytes, line, end, time, channel);
    case key_pressure:
      return build_kind_line<key_pressure, running, total_mode>(s, bytes, line, end, time, channel);
    case control:
      return build_kind_line<control, running, total_mode>(s, bytes, line, end, time, channel);
    case program:
      return build_kind_line<program, running, total_mode>(s, bytes, line, end, time, channel);
    case pressure:
      return build_kind_line<pressure, running, total_mode>(s, bytes, line, end, time, channel);
    case bend:
      return build_kind_line<bend, running, total_mode>(s, bytes, line, end, time, channel);
    default:
      return nullptr;
  }
}

// Writes the bytes of the line at `line` at `bytes`, which it moves past them, and returns the
// start of the next line; null, with nothing written, when the line is not a channel, meta or
// exclusive message written as seqlist writes it. A line under running status takes the kind
// of the running status, when that is a channel status of the line's channel.
template <bool total_mode>
[[gnu::always_inline]] inline const char* build_line(build_context& ctx, run_state& s,
                                                     std::uint8_t*& bytes, const char* line,
                                                     const char* end) {
  std::int64_t time = time_column(line);
  int channel = hex_low[byte_index(line[channel_at])];
  if (time >= 0 && channel < not_a_byte) {
    const char* next = nullptr;
    if (line[label_at] == '-') {
      auto kind = static_cast<unsigned>((s.last_status >> 4) - 8);
      if ((s.last_status & 0x0F) == channel) {
        next = build_line_of_kind<true, total_mode>(kind, s, bytes, line, end, time, channel);
      }
    } else {
      auto kind = static_cast<unsigned>(channel_label_guess(line + label_at));
      next = build_line_of_kind<false, total_mode>(kind, s, bytes, line, end, time, channel);
    }
    if (next != nullptr) return next;
  }
  // Not a channel line in the layout (whose layout is checked with its label's): perhaps a
  // meta or exclusive line.
  return take_system_line(ctx, s, bytes, line, end);
}

// Where the buffer has less room than a line may take, and may have to be handed to the store:
// the line's bytes are put one by one, so that the store gets them just as the writer's own
// puts give them. Returns where the next bytes go, or null when the line is not taken.
template <bool total_mode>
[[gnu::noinline]] std::uint8_t* build_line_at_buffer_end(build_context& ctx, run_state& s,
                                                         std::uint8_t* bytes, const char*& line,
                                                         const char* end) {
  midi_writer& out = ctx.out;
  std::uint8_t line_bytes[most_bytes];
  std::uint8_t* written = line_bytes;
  const char* next = build_line<total_mode>(ctx, s, written, line, end);
  if (next == nullptr) return nullptr;
  out.wrote_to(bytes);
  for (const std::uint8_t* b = line_bytes; b < written; ++b) out.put(*b);
  line = next;
  return out.next_byte();
}

// Takes a run of such lines, as long as the view keeps enough ahead of them for whatever line
// comes next (at the end of the listing, for the fixed part of a line); false when there is
// none. The bytes go straight into the writer's buffer. With `probed`, the probe learns where
// each line starts writing: a loop of its own, so that the rebuild without a probe pays
// nothing for it line by line.
template <bool probed, bool total_mode>
bool build_run(build_context& ctx) {
  const char* line = ctx.in.pos();
  const char* end = ctx.in.end();
  std::ptrdiff_t ahead = ctx.in.at_end() ? fixed_length : listing_input::lookahead / 2 + 1;
  run_state s{ctx.last_status, ctx.last_time};
  std::uint8_t* bytes = ctx.out.next_byte();
  // Past this the buffer has less room than a line may take.
  const std::uint8_t* last_room = ctx.out.buffer_end() - most_bytes;
  long lines = 0;
  while (end - line >= ahead) {
    if constexpr (probed) {
      ctx.out.wrote_to(bytes);
      ctx.watch.probe->mark(ctx.out.position(), ctx.in.line() + lines);
    }
    if (__builtin_expect(bytes <= last_room, 1)) {
      __builtin_prefetch(line + std::min(prefetch_distance, end - line - 1));
      const char* next = build_line<total_mode>(ctx, s, bytes, line, end);
      if (next == nullptr) break;
      line = next;
    } else {
      // Copies of the state and the line go to the call, so that they can stay in registers.
      run_state at_end = s;
      const char* next = line;
      std::uint8_t* after = build_line_at_buffer_end<total_mode>(ctx, at_end, bytes, next, end);
      if (after == nullptr) break;
      s = at_end;
      line = next;
      bytes = after;
    }
    ++lines;
  }
  ctx.out.wrote_to(bytes);
  ctx.last_status = s.last_status;
  ctx.last_time = s.last_time;
  if (lines == 0) return false;
  ctx.in.advance_over_lines(line, lines);
  return true;
}

// The run with a probe, and the mark of the line after it, which the general reader takes.
// Kept out of line, so that the rebuild without a probe keeps its code as it was.
[[gnu::noinline, gnu::cold]] bool build_probed_run(build_context& ctx) {
  if (ctx.total_mode ? build_run<true, true>(ctx) : build_run<true, false>(ctx)) return true;
  ctx.watch.probe->mark(ctx.out.position(), ctx.in.line());
  return false;
}

}  // namespace

bool build_plain_channel_lines(build_context& ctx) {
  if (__builtin_expect(ctx.watch.probe != nullptr, 0)) return build_probed_run(ctx);
  return ctx.total_mode ? build_run<false, true>(ctx) : build_run<false, false>(ctx);
}

}  // namespace seqlist::rebuild
