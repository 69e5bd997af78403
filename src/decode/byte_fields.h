// Fields of an event line made once for every byte value by the writer of the field itself:
// the common fields of channel messages are then one fixed copy each instead of a few writes.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <utility>

#include "scan/scan.h"

namespace seqlist {

// Writes one field of an event line for a byte value, or for the end of input (-1).
using field_writer = void (*)(line_cursor& line, byte_value value);

// One field's text in a padded block, with its length.
struct byte_field {
  char text[8];
  std::size_t length;
};

// The field of each byte value 0 to 255, and the writer that made them.
struct byte_field_table {
  byte_field field[256];
  field_writer write;
};

// The text that `write` makes on a line cursor of its own, for making ready-made fields.
template <class Write>
std::string text_written_by(Write write) {
  string_writer writer;
  {
    output_sink sink(writer);
    {
      line_cursor line(sink);
      write(line);
    }
    sink.flush();
  }
  return std::move(writer.text);
}

// Keeps the `n` characters at `text` in a padded block, as far as they fit, with their count.
template <std::size_t block_size>
void keep_padded(char (&block)[block_size], std::size_t& length, const char* text, std::size_t n) {
  std::memcpy(block, text, n < block_size ? n : block_size);
  length = n;
}

// Hands `take` the text that `write` makes for each value 0 to count - 1, for making tables of
// ready-made fields at little cost: all are written line by line on one cursor and then parted
// at the newlines, so none may hold a newline.
template <class Write, class Take>
void for_each_text_written_by(int count, Write write, Take take) {
  std::string all = text_written_by([count, &write](line_cursor& line) {
    for (int value = 0; value < count; ++value) {
      line.start_line();
      write(line, value);
      line.chr('\n');
    }
  });
  const char* text = all.data();
  const char* const all_end = text + all.size();
  for (int value = 0; value < count; ++value) {
    auto* end =
        static_cast<const char*>(std::memchr(text, '\n', static_cast<std::size_t>(all_end - text)));
    take(value, text, static_cast<std::size_t>(end - text));
    text = end + 1;
  }
}

// Makes the table of `write`'s fields; each must fit in eight characters.
byte_field_table make_byte_fields(field_writer write);

// The table of `write`'s fields, made when the program starts rather than at its first use, so
// that a use costs no test of whether it is made yet.
template <field_writer write>
inline const byte_field_table byte_fields = make_byte_fields(write);

// The writer's own text for a value outside the table, on a cursor of its own.
void write_unlisted_field(output_sink& sink, const byte_field_table& table, byte_value value);

// Writes the field of `value`: a fixed copy from the table for a byte, and the writer's own
// text for the end of input.
inline void show_byte_field(line_cursor& line, const byte_field_table& table, byte_value value) {
  if (value < 0 || value > 255) {
    return with_handed_over(line, [&] { write_unlisted_field(line.sink(), table, value); });
  }
  line.padded_text(table.field[value].text, table.field[value].length);
}

}  // namespace seqlist
