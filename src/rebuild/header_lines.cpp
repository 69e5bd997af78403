#include "rebuild/header_lines.h"

#include <string_view>

namespace seqlist::rebuild {
namespace {

constexpr std::string_view riff_line = "RIFF format\n";
constexpr std::string_view header_line = "standard MIDI file\n";

// Skips the file-name line, and any lines a name with line breaks spreads over, up to the line
// that opens the wrapper or the header.
void skip_to_opening_line(line_reader& r) {
  const char* start = r.pos();
  while (!r.starts_with(riff_line) && !r.starts_with(header_line)) {
    if (!r.skip_line()) {
      throw listing_error{start, "not a listing of a MIDI file: it has no header"};
    }
  }
}

void put_little_endian32(midi_writer& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.put(static_cast<std::uint8_t>(value >> shift));
}

std::int32_t read_int32(line_reader& r, const char* what) {
  std::int64_t value = r.decimal(what);
  if (value < INT32_MIN || value > INT32_MAX)
    r.fail(std::string(what) + " does not fit in 32 bits");
  return static_cast<std::int32_t>(value);
}

// "chunk size=%ld:" and the size's four bytes; writes the size as listed under --keep-lengths,
// else a place for it. Returns where it was written.
std::int64_t build_size_line(build_context& ctx, line_reader& r) {
  ctx.mark_line(r);
  r.expect("chunk size=", "chunk size=");
  std::int32_t size = read_int32(r, "the chunk size");
  r.skip_line();  // the size's bytes in hex, which the number says again
  std::int64_t at = ctx.out.position();
  put_little_endian32(ctx.out, ctx.options.keep_lengths ? static_cast<std::uint32_t>(size) : 0);
  return at;
}

// "form  type=" or "chunk ID=" and four characters as they stand.
void build_four_chars(build_context& ctx, line_reader& r, std::string_view label) {
  ctx.mark_line(r);
  std::string_view chars;
  if (!r.take(label) || !r.take_bytes(4, chars)) r.fail(std::string("expected ") + label.data());
  ctx.out.put(reinterpret_cast<const std::uint8_t*>(chars.data()), 4);
  r.end_line();
}

// The wrapper's lines; false when the listing stops inside them.
bool build_wrapper(build_context& ctx, line_reader& r) {
  ctx.out.put(reinterpret_cast<const std::uint8_t*>("RIFF"), 4);
  if (take_cant_read(r)) return false;
  ctx.riff_size_at = build_size_line(ctx, r);
  build_four_chars(ctx, r, "form  type=");
  if (take_cant_read(r)) return false;
  build_four_chars(ctx, r, "chunk ID=");
  ctx.data_size_at = build_size_line(ctx, r);
  if (r.starts_with("seqlist:this file is not midi file\n")) {
    r.fail("the wrapper's first chunk is not the MIDI data, which the listing does not show");
  }
  return !take_cant_read(r);
}

// The header's fields, in the order of their lines and of their bytes in the chunk.
enum header_field { length_field, format_field, tracks_field, division_field, extra_field };
constexpr int header_field_count = extra_field + 1;

struct header_fields {
  int length = 0;
  int format = 0;
  int tracks = 0;
  int division = 0;
  std::vector<std::uint8_t> extra;
  long lines[header_field_count] = {};  // the line that shows each field
};

int read_number_line(line_reader& r, const char* label, int low, int high) {
  r.expect(label, label);
  std::int64_t value = r.decimal(label);
  if (value < low || value > high) r.fail(std::string(label) + " is out of range");
  r.end_line();
  return static_cast<int>(value);
}

// The header's extra bytes: "%2x" each, with nothing between them.
void read_extra_bytes(line_reader& r, std::vector<std::uint8_t>& extra) {
  std::string_view line = r.take_rest_of_line();
  if (line.size() % 2 != 0) r.fail("the extra header bytes are not pairs of hex digits");
  for (std::size_t i = 0; i < line.size(); i += 2) {
    line_reader pair(line.data() + i, line.data() + i + 2);
    std::int64_t value = pair.hex("an extra header byte");
    if (!pair.at_end()) r.fail("the extra header bytes are not pairs of hex digits");
    extra.push_back(static_cast<std::uint8_t>(value));
  }
  r.end_line();
}

// Tells the probe which line shows each field of the chunk about to be written, from its length
// field on, as far as the body reaches.
void mark_field_lines(build_context& ctx, const header_fields& h, std::size_t length) {
  constexpr std::size_t starts[header_field_count] = {0, 4, 6, 8, 10};
  std::int64_t at = ctx.out.position();
  for (int i = 0; i < header_field_count; ++i) {
    if (i == length_field || starts[i] < 4 + length) {
      ctx.mark_line_at(at + static_cast<std::int64_t>(starts[i]), h.lines[i]);
    }
  }
}

// The body as the listing shows it. A body shorter than six bytes leaves the fields it does
// not reach to bytes read before it, which the rest of the file then holds.
void write_header_chunk(build_context& ctx, const header_fields& h) {
  const std::uint8_t body[6] = {0,
                                static_cast<std::uint8_t>(h.format),
                                0,
                                static_cast<std::uint8_t>(h.tracks),
                                static_cast<std::uint8_t>(h.division >> 8),
                                static_cast<std::uint8_t>(h.division)};
  bool keep = ctx.options.keep_lengths;
  std::size_t length = keep ? static_cast<std::size_t>(h.length) : 6 + h.extra.size();
  // A body of at most one byte leaves the format to the length field's second byte.
  const std::uint8_t field[4] = {0, static_cast<std::uint8_t>(length <= 1 ? h.format : 0), 0,
                                 static_cast<std::uint8_t>(length)};
  mark_field_lines(ctx, h, length);
  ctx.out.put(field, 4);
  ctx.out.put(body, length < 6 ? length : 6);
  if (length > 6) ctx.out.put(h.extra.data(), h.extra.size());
}

}  // namespace

bool build_header(build_context& ctx) {
  line_reader r(ctx.in.pos(), ctx.in.end());
  skip_to_opening_line(r);
  ctx.mark_line(r);
  bool complete = !r.take(riff_line) || build_wrapper(ctx, r);
  if (complete) {
    ctx.mark_line(r);
    r.expect(header_line, "standard MIDI file");
    ctx.out.put(reinterpret_cast<const std::uint8_t*>("MThd"), 4);
    complete = !take_cant_read(r);
  }
  if (complete) {
    header_fields h;
    auto line_of_field = [&](header_field field) { h.lines[field] = ctx.in.line_of(r.pos()); };
    line_of_field(length_field);
    h.length = read_number_line(r, "header length=", 0, 255);
    r.take("header errer");
    if (take_cant_read(r)) {
      const std::uint8_t field[4] = {0, 0, 0, static_cast<std::uint8_t>(h.length)};
      ctx.mark_line_at(ctx.out.position(), h.lines[length_field]);
      ctx.out.put(field, 4);
      complete = false;
    } else {
      line_of_field(format_field);
      h.format = read_number_line(r, "format  =", 0, 255);
      line_of_field(tracks_field);
      h.tracks = read_number_line(r, "track   =", 0, 255);
      line_of_field(division_field);
      h.division = read_number_line(r, "division=", INT16_MIN, INT16_MAX);
      if (r.take("mode    =total time\n")) {
        ctx.total_mode = true;
      } else {
        r.expect("mode    =delta time\n", "the mode line");
      }
      line_of_field(extra_field);
      read_extra_bytes(r, h.extra);
      r.expect("----------\n", "the line of ten '-'");
      ctx.track_count = h.tracks;
      write_header_chunk(ctx, h);
    }
  }
  ctx.in.advance_to(r.pos());
  return complete;
}

void finish_wrapper(build_context& ctx) {
  if (ctx.options.keep_lengths) return;
  std::int64_t total = ctx.out.position();
  auto patch32 = [&ctx](std::int64_t at, std::int64_t value) {
    const std::uint8_t b[4] = {
        static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
        static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    ctx.out.patch(at, b, 4);
  };
  if (ctx.riff_size_at >= 0) patch32(ctx.riff_size_at, total - 8);
  if (ctx.data_size_at >= 0) {
    patch32(ctx.data_size_at, (ctx.midi_end >= 0 ? ctx.midi_end : total) - ctx.data_size_at - 4);
  }
}

}  // namespace seqlist::rebuild
