#include <array>
#include <cstddef>

#include "decode/formatters.h"
#include "tables/meta_labels.h"

namespace seqlist {
namespace {

// Reads the event's data into data_buf, each byte as its low eight bits (so the end of input
// is kept as 0xFF), and ends them with a zero byte; later positions keep what they held.
// Returns the last byte read, the length byte itself when there are no data.
byte_value read_meta_data(byte_value length, byte_input& in, output_cursor& line) {
  window_cursor window(in);
  if (length > 0 && window.holds(static_cast<std::size_t>(length))) {
    // Data that lie wholly in the window, as most do, taken with no test of it byte by byte.
    for (int i = 0; i < length; ++i) scan.data_buf[static_cast<std::size_t>(i)] = window.take();
    scan.data_buf[static_cast<std::size_t>(length)] = 0;
    return scan.data_buf[static_cast<std::size_t>(length - 1)];
  }
  byte_value last = length;
  for (int i = 0; i < length; ++i) {
    last = read_track_byte(window, line);
    scan.data_buf[i] = static_cast<std::uint8_t>(last);
  }
  if (length >= 0) scan.data_buf[length] = 0;
  return last;
}

using meta_row_table = std::array<const meta_type_row*, 256>;

meta_row_table make_rows_by_type() {
  meta_row_table rows;
  rows.fill(&other_meta_type);
  for (const meta_type_row& row : meta_type_rows) rows[static_cast<std::size_t>(row.type)] = &row;
  return rows;
}

// The row of each type byte, found once rather than searched for every meta event.
const meta_row_table rows_by_type = make_rows_by_type();

const meta_type_row& row_for(byte_value type) {
  if (type < 0 || type > 255) return other_meta_type;
  return *rows_by_type[static_cast<std::size_t>(type)];
}

// The text written as it stands, up to the first zero byte.
void print_text(output_cursor& line, std::size_t count) {
  const std::uint8_t* data = scan.data_buf.data();
  std::size_t n = 0;
  while (n < count && data[n] != 0) ++n;
  line.bytes(reinterpret_cast<const char*>(data), n);
}

void print_bytes(output_cursor& line, std::size_t count) {
  if (!line.make_room(3 * count + 1)) {
    for (std::size_t i = 0; i < count; ++i) line.spaced_hex(scan.data_buf[i]);
    return;
  }
  for (std::size_t i = 0; i < count; ++i) line.spaced_hex_unchecked(scan.data_buf[i]);
}

// Every meta type label has eight characters.
constexpr std::size_t meta_label_length = 8;

}  // namespace

byte_value show_meta(byte_value type, byte_input& in) {
  output_cursor line(out());
  line.text("t=x");
  line.hex(type, 2);
  byte_value length = read_track_byte(in, line);
  line.text(" l=x");
  line.hex(length, 2);
  line.chr(' ');
  byte_value last = read_meta_data(length, in, line);
  const meta_type_row& row = row_for(type);
  line.bytes(row.label, meta_label_length);
  // The end of input as length counts as no data.
  std::size_t count = length > 0 ? static_cast<std::size_t>(length) : 0;
  if (row.form == meta_data_form::text) {
    print_text(line, count);
  } else {
    print_bytes(line, count);
  }
  return last;
}

}  // namespace seqlist
