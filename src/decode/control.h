// The fields of a control change, written on the event line's own cursor, as the track walker
// and show_control write them. The common case, a controller whose label has no value field and
// no annotation, is inline; the others are written out of line.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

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

constexpr char value_label[] = " v=";
constexpr std::size_t value_label_length = sizeof value_label - 1;
inline void write_value_field(line_cursor& line, byte_value value) {
  line.text(value_label);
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

// The whole line after the status label of a control change of each controller number 0 to 127
// that has a label block, as write_control makes it, with the value of 0, in a padded block;
// length 0 for the others. The value's digits and the blank after them stand at
// value_digits_at in every block, since the number field of a byte has six characters.
struct control_block {
  char text[64];
  std::size_t length;
};
using control_block_table = std::array<control_block, controller_count>;
constexpr std::size_t number_field_length = 6;
constexpr std::size_t value_digits_at = number_field_length + value_label_length;

control_block_table make_control_blocks();

// The blocks, made when the program starts.
inline const control_block_table control_blocks = make_control_blocks();

// The block of `number`, or null where it has none.
inline const control_block* control_block_for(byte_value number) {
  if (number < 0 || number >= controller_count) return nullptr;
  const control_block& block = control_blocks[static_cast<std::size_t>(number)];
  return block.length != 0 ? &block : nullptr;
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

// write_control for a controller number with a block and a value already read, a byte of the
// file: the number's block with the value's digits put in.
inline void write_control_of_bytes(line_cursor& line, const control_change::control_block& block,
                                   std::uint8_t value) {
  using namespace control_change;
  const byte_field& value_field = byte_fields<write_value_field>.field[value];
  line.padded_text_filled(block.text, block.length, value_digits_at,
                          value_field.text + value_label_length, 4);
}

}  // namespace seqlist
