#include "decode/formatters.h"
#include "tables/meta_labels.h"

namespace seqlist {
namespace {

// Reads the event's data into data_buf, each byte as its low eight bits (so the end of input
// is kept as 0xFF), and ends them with a zero byte; later positions keep what they held.
// Returns the last byte read, the length byte itself when there are no data.
byte_value read_meta_data(byte_value length, byte_input& in, output_cursor& line) {
  byte_value last = length;
  for (int i = 0; i < length; ++i) {
    last = read_track_byte(in, line);
    scan.data_buf[i] = static_cast<std::uint8_t>(last);
  }
  if (length >= 0) scan.data_buf[length] = 0;
  return last;
}

const meta_type_row& row_for(byte_value type) {
  for (const meta_type_row& row : meta_type_rows) {
    if (row.type == type) return row;
  }
  return other_meta_type;
}

// The text written as it stands, up to the first zero byte.
void print_text(output_cursor& line, std::size_t count) {
  const std::uint8_t* data = scan.data_buf.data();
  std::size_t n = 0;
  while (n < count && data[n] != 0) ++n;
  line.bytes(reinterpret_cast<const char*>(data), n);
}

void print_bytes(output_cursor& line, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    line.chr(' ');
    line.hex(scan.data_buf[i], 2);
  }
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
