#include <array>
#include <cstring>

#include "rebuild/line_words.h"
#include "rebuild/plain_line_bytes.h"
#include "rebuild/plain_system_lines.h"
#include "tables/meta_labels.h"

namespace seqlist::rebuild {
namespace {

// Where the fields stand on such a line: "%9ld " (the time), "meta t=x%2x l=x%2x ", the
// eight-character label, then the data: a text as it stands, or " %2x" for each byte.
constexpr int type_at = 18;
constexpr int length_at = 24;
constexpr int label_at = 27;
constexpr int data_at = 35;

// The fixed characters from the time column's blank to the length's "x".
constexpr word_layout meta_start = layout_of(" meta t=", 0, '?');
constexpr word_layout length_key = layout_of("x?? l=x?", 0, '?');

// What a line of each type shows: the label seqlist gives the type, as a word, and whether its
// data are a text.
struct type_layout {
  std::uint64_t label;
  bool text;
};
using type_table = std::array<type_layout, 256>;

type_table make_type_layouts() {
  type_table table;
  table.fill({load_word(other_meta_type.label), other_meta_type.form == meta_data_form::text});
  for (const meta_type_row& row : meta_type_rows) {
    table[static_cast<std::size_t>(row.type)] = {load_word(row.label),
                                                 row.form == meta_data_form::text};
  }
  return table;
}
const type_table type_layouts = make_type_layouts();

// The data of the line from `p` to its newline, written at `bytes`: a text whole, which holds
// no zero byte, or `length` hex fields. False where the general reader might read them
// otherwise: a text shown shorter or longer than its length, or bytes written otherwise.
bool build_data(bool text, const char* p, const char* newline, int length, std::uint8_t* bytes) {
  if (!text) return newline - p == 3 * length && spaced_hex_bytes(p, length, bytes);
  auto n = static_cast<std::size_t>(length);
  if (newline - p != length || std::memchr(p, '\0', n) != nullptr) return false;
  std::memcpy(bytes, p, n);
  return true;
}

}  // namespace

system_line build_plain_meta_line(build_context& ctx, std::uint32_t last_time, std::uint8_t* bytes,
                                  const char* line, const char* end) {
  if (end - line <= data_at || !meta_start.matches(load_word(line + 9)) ||
      !length_key.matches(load_word(line + 17)) || line[label_at - 1] != ' ') {
    return {};
  }
  std::int64_t time = time_column(line);
  int type = two_place_hex(line + type_at);
  int length = two_place_hex(line + length_at);
  // An empty event (the end of a track) and a length of 128 or more take the general reader.
  if (time < 0 || type >= not_a_byte || length == 0 || length >= 128) return {};
  const type_layout& layout = type_layouts[static_cast<std::size_t>(type)];
  if (load_word(line + label_at) != layout.label) return {};
  const char* newline = find_newline(line + data_at, end);
  // The last line of the listing may show bytes past the end of the file.
  if (newline == nullptr || newline + 1 == end) return {};
  auto value = static_cast<std::uint32_t>(time);
  std::uint8_t* out = bytes;
  put_delta(out, delta_of(value, last_time, ctx.total_mode));
  out[0] = 0xFF;
  out[1] = static_cast<std::uint8_t>(type);
  out[2] = static_cast<std::uint8_t>(length);
  if (!build_data(layout.text, line + data_at, newline, length, out + 3)) return {};
  ctx.meta_length = length;
  // The buffer holds the data and the zero byte after them.
  note_plain_bytes_shown(ctx, static_cast<std::size_t>(length) + 1);
  return {newline + 1, out + 3 + length, value, 0xFF};
}

}  // namespace seqlist::rebuild
