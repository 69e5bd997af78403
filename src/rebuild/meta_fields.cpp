#include <string>
#include <string_view>

#include "rebuild/buffer_knowledge.h"
#include "rebuild/event_data.h"
#include "rebuild/event_kinds.h"
#include "rebuild/shift_jis_text.h"
#include "rebuild/track_ends.h"
#include "tables/meta_labels.h"

namespace seqlist::rebuild {
namespace {

constexpr std::size_t label_length = 8;

// True when `label` is one the listing gives a meta event: mostly that of the event's own type.
bool is_meta_label(std::string_view label, int type) {
  for (const meta_type_row& row : meta_type_rows) {
    if (row.type == type && label == std::string_view(row.label, label_length)) return true;
  }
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

// True when a listing line can begin at `r`: an event line's time column, a track-end line, a
// chunk line, a fatal stop, or the end of the listing.
bool at_line_start(line_reader r) {
  if (r.at_end() || r.starts_with("---------- track ") || r.starts_with("track ") ||
      r.starts_with("seqlist:")) {
    return true;
  }
  r.skip_blanks();
  r.take("-");
  return r.skip_digits() > 0 && r.at(' ');
}

// True when the `length` bytes at `r` can be a whole text: they hold no zero byte and the line
// ends right after them.
bool whole_text_at(line_reader r, int length, std::string_view& text) {
  return length > 0 && r.take_bytes(static_cast<std::size_t>(length), text) && r.at_line_end() &&
         text.find('\0') == std::string_view::npos;
}

// A text, which the listing shows up to its first zero byte and which may hold line breaks.
// It is all `length` bytes when those can be a whole text (`whole` tells). Otherwise a zero
// byte cut it short, or its bytes were converted: it ends at the first of its line breaks that
// a listing line can follow.
std::string_view read_text(line_reader& r, int length, bool& whole) {
  std::string_view text;
  whole = whole_text_at(r, length, text);
  if (whole) {
    r.take_bytes(text.size(), text);
    return text;
  }
  const char* start = r.pos();
  line_reader probe = r;
  for (;;) {
    probe.take_rest_of_line();
    std::size_t shown = static_cast<std::size_t>(probe.pos() - start);
    line_reader next = probe;
    if (!next.take("\n") || shown >= static_cast<std::size_t>(length) || at_line_start(next)) {
      break;
    }
    probe = next;
  }
  std::string_view cut;
  r.take_bytes(static_cast<std::size_t>(probe.pos() - start), cut);
  return cut;
}

void read_data_bytes(line_reader& r, std::vector<std::uint8_t>& bytes) {
  for (;;) {
    int byte = r.take_spaced_hex_byte();
    if (byte < 0) {
      if (!r.at_hex()) break;
      std::int64_t value = r.hex("a data byte");
      if (value > 0xFF) r.fail("a meta event's data byte is not a byte");
      byte = static_cast<int>(value);
    }
    bytes.push_back(static_cast<std::uint8_t>(byte));
  }
  if (!r.at_line_end() && !r.at_end()) r.fail("expected a data byte in hex");
}

// True when the line ends the listing: then the walk ended with this event, and data bytes of
// 0xFF at its end may be the listing's stand-ins for bytes past the end of the file.
bool ends_listing(const build_context& ctx, const line_reader& r) {
  return ctx.in.at_end() && r.at_line_end() && r.pos() + 1 == ctx.in.end();
}

// Where the listing ends with this event, the walk may have ended reading it, past the end of
// the file: data bytes of 0xFF at its end, and any data after the zero byte that cut a text
// short, may be the listing's stand-ins for missing bytes. They are taken so, which lists the
// same as any other reading: the rebuilt file ends before them (after the zero byte).
bool drop_missing_bytes(const build_context& ctx, const line_reader& r,
                        std::vector<std::uint8_t>& bytes, int length, bool text) {
  if (!ends_listing(ctx, r)) return false;
  auto full = static_cast<std::size_t>(length);
  if (text && bytes.size() < full) {
    bytes.push_back(0);
    return true;
  }
  if (bytes.size() != full) return false;
  std::size_t kept = bytes.size();
  while (kept > 0 && bytes[kept - 1] == 0xFF) --kept;
  if (kept == bytes.size()) return false;
  bytes.resize(kept);
  return true;
}

// The buffer holds the data and a zero byte after them; of a text cut short by a zero byte,
// the listing shows the bytes up to that zero byte only.
void note_meta_data(build_context& ctx, std::size_t shown, int length, bool text) {
  auto full = static_cast<std::size_t>(length);
  if (text && shown < full) {
    note_shown(ctx, 0, shown + 1);
    note_unshown(ctx, shown + 1, full);
    note_shown(ctx, full, full + 1);
  } else {
    note_shown(ctx, 0, full + 1);
  }
}

// A text shown with fewer bytes than its listed length was cut short at a zero byte, most
// often the one that ends a C string: zero bytes stand in for those the listing does not show,
// up to the listed length, so that such a file comes back byte for byte with lengths computed
// too. A listed length of 128 or more is the first byte of a longer length that the listing
// reads out of step, whose data are not zero bytes: only --keep-lengths, which writes every
// length as listed, makes it up.
void restore_zero_bytes(const build_context& ctx, std::vector<std::uint8_t>& bytes, int length) {
  auto full = static_cast<std::size_t>(length);
  if (bytes.size() >= full || (length >= 128 && !ctx.options.keep_lengths)) return;
  bytes.resize(full, 0);
}

// Under --standard, a text of such a long length that a zero byte cut short: the listing holds
// neither its bytes nor where its data end.
void report_text_not_held(build_context& ctx, std::size_t shown, int length) {
  if (!ctx.options.standard || length < 128 || shown >= static_cast<std::size_t>(length)) return;
  ctx.report(strict::finding_kind::long_length, ctx.out.position(),
             "text of length " + std::to_string(length) +
                 " listed as one byte and cut short at a zero byte, which the listing cannot "
                 "hold",
             std::string("written as shown; ") + kept_by_seqcheck);
}

}  // namespace

void build_meta_fields(build_context& ctx, line_reader& r, int type) {
  ctx.data(type);
  take_track_ends(ctx, r, read_point::field);
  int length = read_byte_field(r, {"l=x", true}, "the length");
  if (length < 0) throw file_ended{};
  r.take(" ");
  event_data data(ctx, length);
  ctx.meta_length = length;
  read_event_data(data, [&] { take_track_ends(ctx, r, read_point::meta_data); });
  std::string_view label;
  if (!r.take_bytes(label_length, label) || !is_meta_label(label, type)) {
    r.fail("expected the label of a meta event");
  }
  std::vector<std::uint8_t>& bytes = ctx.meta_bytes;
  bytes.clear();
  bool text = form_of(type) == meta_data_form::text;
  if (text) {
    // A text whose bytes as they stand fill its length is taken so, converted or not.
    bool whole;
    std::string_view shown = read_text(r, length, whole);
    std::string sjis;
    if (ctx.texts_in_utf8 && !whole && shift_jis_from_utf8(shown, sjis)) shown = sjis;
    bytes.assign(shown.begin(), shown.end());
  } else {
    read_data_bytes(r, bytes);
  }
  note_meta_data(ctx, bytes.size(), length, text);
  bool missing = drop_missing_bytes(ctx, r, bytes, length, text);
  if (text && !missing) {
    report_text_not_held(ctx, bytes.size(), length);
    restore_zero_bytes(ctx, bytes, length);
  }
  data.add(bytes.data(), bytes.size());
  if (missing) {
    data.write_cut_short();
    throw file_ended{};
  }
  data.finish(r, false);
}

}  // namespace seqlist::rebuild
