/*
 * Runs a field's own writer over the 256 byte values to make its table, and calls that writer
 * directly for a value outside the table.
 */
#include "decode/byte_fields.h"

namespace seqlist {

void write_unlisted_field(output_sink& sink, const byte_field_table& table, byte_value value) {
  line_cursor field(sink);
  table.write(field, value);
}

byte_field_table make_byte_fields(field_writer write) {
  byte_field_table table{};
  for_each_text_written_by(
      256, [write](line_cursor& line, int value) { write(line, static_cast<byte_value>(value)); },
      [&table](int value, const char* text, std::size_t n) {
        keep_padded(table.field[value].text, table.field[value].length, text, n);
      });
  // Kept for write_unlisted_field, which needs it for the end of input.
  table.write = write;
  return table;
}

}  // namespace seqlist
