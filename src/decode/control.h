// The fields of a control change, written on the event line's own cursor, as the track walker
// and show_control write them. The common case, a controller whose label has no value field and
// no annotation, is inline; the others are written out of line.
#pragma once

#include <array>
#include <cstddef>

#include "decode/byte_fields.h"
#include "decode/controller_labels.h"
#include "scan/scan.h"

namespace seqlist {
namespace control_change {

// " p=%3d" with the controller number, and " v=%3d " with the value.
inline void write_number_field(line_cursor& line, byte_value number) {
  line.text(" p=");
  line.dec(number, 3);
}

inline void write_value_field(line_cursor& line, byte_value value) {
  line.text(" v=");
  line.dec(value, 3);
  line.chr(' ');
}

// A controller's label and suffix in one padded block, where the label has no value field and
// no annotation; length 0 for the other controllers. Every number outside 0 to 127 shares the
// last block.
struct label_block {
  char text[48];
  std::size_t length;
};
using label_block_table = std::array<label_block, controller_count + 1>;

label_block_table make_label_blocks();

// The blocks, made when the program starts.
inline const label_block_table label_blocks = make_label_blocks();

inline const label_block& label_block_for(byte_value number) {
  bool named = number >= 0 && number < controller_count;
  return label_blocks[named ? number : controller_count];
}

}  // namespace control_change

// The label of a controller that has no block, with its value field and annotation, on a cursor
// of its own.
void write_controller_label(output_sink& sink, byte_value number, byte_value value);

// Writes the fields of a control change after its label, reading the value with `read`, and
// returns the value, as show_control does.
template <class Read>
byte_value write_control(line_cursor& line, byte_value number, Read read) {
  using namespace control_change;
  show_byte_field(line, byte_fields<write_number_field>, number);
  byte_value value = read();
  show_byte_field(line, byte_fields<write_value_field>, value);
  const label_block& block = label_block_for(number);
  if (block.length != 0) {
    line.padded_text(block.text, block.length);
  } else {
    with_handed_over(line, [&] { write_controller_label(line.sink(), number, value); });
  }
  return value;
}

}  // namespace seqlist
