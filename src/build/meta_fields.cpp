#include <string_view>

#include "build/event_kinds.h"
#include "build/track_ends.h"
#include "tables/meta_labels.h"

namespace seqlist::build {
namespace {

constexpr std::size_t label_length = 8;

bool is_meta_label(std::string_view label) {
  for (const meta_type_row& row : meta_type_rows) {
    if (label == std::string_view(row.label, label_length)) return true;
  }
  return label == std::string_view(other_meta_type.label, label_length);
}

meta_data_form form_of(int type) {
  for (const meta_type_row& row : meta_type_rows) {
    if (row.type == type) return row.form;
  }
  return other_meta_type.form;
}

// A text, which the listing shows up to its first zero byte and which may hold line breaks.
// It is all `length` bytes when those bytes hold no zero byte and the line ends right after
// them; otherwise it was cut short by a zero byte and ends at the first line break.
std::string_view read_text(line_reader& r, int length) {
  line_reader whole = r;
  std::string_view text;
  if (length > 0 && whole.take_bytes(static_cast<std::size_t>(length), text) &&
      whole.at_line_end() && text.find('\0') == std::string_view::npos) {
    r = whole;
    return text;
  }
  return r.take_rest_of_line();
}

void read_data_bytes(line_reader& r, std::vector<std::uint8_t>& bytes) {
  while (r.at_hex()) {
    std::int64_t value = r.hex("a data byte");
    if (value > 0xFF) r.fail("a meta event's data byte is not a byte");
    bytes.push_back(static_cast<std::uint8_t>(value));
  }
  if (!r.at_line_end() && !r.at_end()) r.fail("expected a data byte in hex");
}

}  // namespace

void build_meta_fields(build_context& ctx, line_reader& r, int type) {
  ctx.data(type);
  take_track_ends(ctx, r, read_point::field);
  int length = read_byte_field(r, {"l=x", true}, "the length");
  if (length < 0) throw file_ended{};
  r.take(" ");
  try {
    take_track_ends(ctx, r, read_point::meta_data);
  } catch (const track_ended&) {
    ctx.out.put(static_cast<std::uint8_t>(length));
    throw;
  }
  std::string_view label;
  if (!r.take_bytes(label_length, label) || !is_meta_label(label)) {
    r.fail("expected the label of a meta event");
  }
  std::vector<std::uint8_t>& bytes = ctx.event_bytes;
  bytes.clear();
  if (form_of(type) == meta_data_form::text) {
    std::string_view text = read_text(r, length);
    bytes.assign(text.begin(), text.end());
    // Under --keep-lengths the bytes after a zero byte, which the listing does not show, are
    // written as zero bytes.
    if (ctx.options.keep_lengths && bytes.size() < static_cast<std::size_t>(length)) {
      bytes.resize(static_cast<std::size_t>(length), 0);
    }
  } else {
    read_data_bytes(r, bytes);
  }
  write_data_length(ctx, r, length, bytes.size(), false);
  ctx.out.put(bytes.data(), bytes.size());
}

}  // namespace seqlist::build
