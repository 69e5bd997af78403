#include "decode/byte_fields.h"

#include <algorithm>
#include <cstring>

namespace seqlist {
namespace {

// The field that `write` makes for `value`, caught in a padded block.
byte_field field_of(field_writer write, int value) {
  string_writer writer;
  {
    output_sink sink(writer);
    {
      line_cursor line(sink);
      write(line, static_cast<byte_value>(value));
    }
    sink.flush();
  }
  byte_field field{};
  std::memcpy(field.text, writer.text.data(), std::min(writer.text.size(), sizeof field.text));
  field.length = writer.text.size();
  return field;
}

}  // namespace

void write_unlisted_field(output_sink& sink, const byte_field_table& table, byte_value value) {
  line_cursor field(sink);
  table.write(field, value);
}

byte_field_table make_byte_fields(field_writer write) {
  byte_field_table table{};
  for (int value = 0; value < 256; ++value) table.field[value] = field_of(write, value);
  table.write = write;
  return table;
}

}  // namespace seqlist
