#include "rebuild/line_words.h"
#include "rebuild/plain_line_bytes.h"
#include "rebuild/plain_system_lines.h"

namespace seqlist::rebuild {
namespace {

// Where the fields stand on such a line: "%9ld " (the time), "F0_sts l=%d", then " %2x" for
// each byte, then the name of the message, if any, after " ;".
constexpr int length_at = 19;
// The most that the fixed fields and a length of three digits reach, its blank included.
constexpr int fixed_length = length_at + 4;

// The fixed characters from the time column's blank to the length's key.
constexpr word_layout exclusive_start = layout_of(" F0_sts l=", 0, '?');

// "%d" of the length at `p`, one to three digits, and the end of them in `after`; -1 when
// written otherwise.
int length_field(const char* p, const char*& after) {
  int value = 0;
  int i = 0;
  for (; i < 3 && static_cast<unsigned>(p[i] - '0') < 10; ++i) value = value * 10 + (p[i] - '0');
  after = p + i;
  return i == 0 ? -1 : value;
}

// True when what follows the bytes at `p` ends them for the general reader too: the newline,
// or the blank and semicolon before the message's name.
bool ends_bytes(const char* p, const char* newline) {
  return p == newline || (p < newline && p[0] == ' ' && p[1] == ';');
}

}  // namespace

system_line build_plain_exclusive_line(build_context& ctx, std::uint32_t last_time,
                                       std::uint8_t* bytes, const char* line, const char* end) {
  if (end - line <= fixed_length || !exclusive_start.matches(load_word(line + 9)) ||
      line[17] != 'l' || line[18] != '=') {
    return {};
  }
  std::int64_t time = time_column(line);
  const char* first = nullptr;
  int length = length_field(line + length_at, first);
  // An empty message and a length of 128 or more take the general reader.
  if (time < 0 || length <= 0 || length >= 128) return {};
  const char* newline = find_newline(first, end);
  const char* after = first + 3 * length;
  // The last line of the listing may show bytes past the end of the file.
  if (newline == nullptr || newline + 1 == end || after > newline || !ends_bytes(after, newline)) {
    return {};
  }
  auto shown = static_cast<std::size_t>(length);
  // Under --keep-lengths, the general reader refuses a message that its decoder would name from
  // bytes an earlier event left unshown.
  if (ctx.options.keep_lengths && (ctx.unshown_in_buffer >> shown).any()) return {};
  auto value = static_cast<std::uint32_t>(time);
  std::uint8_t* out = bytes;
  put_delta(out, delta_of(value, last_time, ctx.total_mode));
  out[0] = 0xF0;
  out[1] = static_cast<std::uint8_t>(length);
  if (!spaced_hex_bytes(first, length, out + 2)) return {};
  note_plain_bytes_shown(ctx, shown);
  return {newline + 1, out + 2 + length, value, 0xF0};
}

}  // namespace seqlist::rebuild
