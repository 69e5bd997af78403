#include "rebuild/plain_channel_line.h"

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

// The kinds of channel message, by status / 16 - 8.
enum channel_kind : int { note_off, note_on, key_pressure, control, program, pressure, bend };

// The time column's blank and the channel field, the channel digit and the label left open.
constexpr word_layout channel_field = layout_of(" ch=? ??", 0, '?');

// The fields of each kind from the label's end to the blank after the second field, '?' where
// a value goes. The pressure's "%d" ends the line, and the program's row follows its blank.
constexpr const char* field_layouts[7] = {
    " k=x?? v=x?? ", " k=x?? v=x?? ", " k=x?? v=x?? ", " p=??? v=??? ",
    " p=??? ??????", " v=??????????", " l=x?? m=x?? ",
};

// The fixed characters of a line of one kind from the label on: three words that cover the
// label and the fields.
struct line_layout {
  word_layout words[3];

  bool matches(const char* line) const {
    const char* p = line + label_at;
    return words[0].matches(load_word(p)) && words[1].matches(load_word(p + 8)) &&
           words[2].matches(load_word(p + 10));
  }
};

line_layout layout_with_label(const char* label, int kind) {
  std::string text = std::string(label, 5) + field_layouts[kind];
  return {{layout_of(text, 0, '?'), layout_of(text, 8, '?'), layout_of(text, 10, '?')}};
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

bool is_channel_status(int status) {
  return status >= 0x80 && status <= 0xEF;
}

// The running status and time column of the track, kept in place through a run of lines, and
// the layout of a line under that running status (null when it is no channel status).
struct run_state {
  build_context& ctx;
  int last_status;
  std::uint32_t last_time;
  bool total_mode;
  const line_layout* running_layout;

  explicit run_state(build_context& context)
      : ctx(context),
        last_status(context.last_status),
        last_time(context.last_time),
        total_mode(context.total_mode) {
    running_layout = is_channel_status(last_status)
                         ? &layouts[1][static_cast<std::size_t>((last_status >> 4) - 8)]
                         : nullptr;
  }
};

// A meta or exclusive line, far rarer than channel lines, out of their way: the start of the
// next line, or null when the line is not one taken.
[[gnu::noinline]] const char* build_system_line(run_state& s, std::uint8_t*& bytes,
                                                const char* line, const char* end) {
  system_line built = build_plain_meta_line(s.ctx, s.last_time, bytes, line, end);
  if (built.next == nullptr)
    built = build_plain_exclusive_line(s.ctx, s.last_time, bytes, line, end);
  if (built.next == nullptr) return nullptr;
  s.last_status = built.status;
  s.running_layout = nullptr;
  return built.next;
}

// The status of the line, from its label or under running status from `s`, and the layout of
// such a line in `layout`; -1 when it has none that the fast reading takes.
[[gnu::always_inline]] inline int status_of(const run_state& s, const char* line, int channel,
                                            const line_layout*& layout) {
  if (line[label_at] == '-') {
    layout = s.running_layout;
    return layout != nullptr && (s.last_status & 0x0F) == channel ? s.last_status : -1;
  }
  int kind = channel_label_guess(line + label_at);
  if (kind < 0) return -1;
  layout = &layouts[0][static_cast<std::size_t>(kind)];
  return (kind + 8) << 4 | channel;
}

// Writes the bytes of the line at `line` at `bytes`, which it moves past them, and returns the
// start of the next line; null, with nothing written, when the line is not a channel, meta or
// exclusive message written as seqlist writes it.
[[gnu::always_inline]] inline const char* build_line(run_state& s, std::uint8_t*& bytes,
                                                     const char* line, const char* end) {
  if (!channel_field.matches(load_word(line + 9))) return build_system_line(s, bytes, line, end);
  std::int64_t time = time_column(line);
  int channel = hex_low[byte_index(line[channel_at])];
  if (time < 0 || channel >= not_a_byte) return nullptr;
  const line_layout* layout = nullptr;
  int status = status_of(s, line, channel, layout);
  if (status < 0 || !layout->matches(line)) return nullptr;
  bool running = line[label_at] == '-';
  int kind = (status >> 4) - 8;
  line_fields data = fields_of(kind, line, end);
  if (data.first >= (running ? 128 : not_a_byte) || data.second >= not_a_byte ||
      data.newline == nullptr) {
    return nullptr;
  }

  auto value = static_cast<std::uint32_t>(time);
  put_delta(bytes, delta_of(value, s.last_time, s.total_mode));
  s.last_time = value;
  if (!running) {
    s.last_status = status;
    s.running_layout = &layouts[1][static_cast<std::size_t>(kind)];
  }
  if (!running) *bytes++ = static_cast<std::uint8_t>(status);
  *bytes++ = static_cast<std::uint8_t>(data.first);
  if (data.second >= 0) *bytes++ = static_cast<std::uint8_t>(data.second);
  return data.newline + 1;
}

// Where the buffer has less room than a line may take, and may have to be handed to the store:
// the line's bytes are put one by one, so that the store gets them just as the writer's own
// puts give them. Returns where the next bytes go, or null when the line is not taken.
[[gnu::noinline]] std::uint8_t* build_line_at_buffer_end(run_state& s, midi_writer& out,
                                                         std::uint8_t* bytes, const char*& line,
                                                         const char* end) {
  std::uint8_t line_bytes[most_bytes];
  std::uint8_t* written = line_bytes;
  const char* next = build_line(s, written, line, end);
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
template <bool probed>
bool build_run(build_context& ctx) {
  const char* line = ctx.in.pos();
  const char* end = ctx.in.end();
  std::ptrdiff_t ahead = ctx.in.at_end() ? fixed_length : listing_input::lookahead / 2 + 1;
  run_state s{ctx};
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
      const char* next = build_line(s, bytes, line, end);
      if (next == nullptr) break;
      line = next;
    } else {
      std::uint8_t* after = build_line_at_buffer_end(s, ctx.out, bytes, line, end);
      if (after == nullptr) break;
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
  if (build_run<true>(ctx)) return true;
  ctx.watch.probe->mark(ctx.out.position(), ctx.in.line());
  return false;
}

}  // namespace

bool build_plain_channel_lines(build_context& ctx) {
  if (__builtin_expect(ctx.watch.probe != nullptr, 0)) return build_probed_run(ctx);
  return build_run<false>(ctx);
}

}  // namespace seqlist::rebuild
