#include "decode/control.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "decode/controller_labels.h"
#include "decode/formatters.h"
#include "decode/label_lookup.h"
#include "tables/status_labels.h"

namespace seqlist {
namespace {

// A label's length and where its "%d" field stands (-1 where it has none).
struct label_layout {
  std::size_t length;
  std::ptrdiff_t field;
};

label_layout layout_of(const char* label) {
  const char* field = std::strstr(label, "%d");
  return {std::strlen(label), field == nullptr ? -1 : field - label};
}

struct text_span {
  const char* text;
  std::size_t length;
};

template <std::size_t n>
constexpr text_span span_of(const char (&text)[n]) {
  return {text, n - 1};
}

// Marks the halves of the 14-bit pairs by number alone: 1 to 31 are the high halves, 32 to 63
// the low ones; bank select's high half is tagged as Roland's.
text_span suffix_of(int number) {
  if (number == 0) return span_of(" (GS)");
  if (number >= 1 && number <= 31) return span_of("(MSB)");
  if (number >= 32 && number <= 63) return span_of("(LSB)");
  return span_of("");
}

bool has_annotations(int number) {
  if (number == local_control_number) return true;
  for (const controller_annotations& controller : annotated_controllers) {
    if (controller.number == number) return true;
  }
  return false;
}

// What the line of a control change shows for a controller number, around its value.
struct controller_layout {
  const char* label;
  label_layout label_form;
  text_span suffix;
  bool annotated;
};

controller_layout controller_layout_of(int number) {
  bool named = number >= 0 && number < controller_count;
  const char* label = named ? controller_labels[number] : undefined_label;
  return {label, layout_of(label), suffix_of(number), has_annotations(number)};
}

// The label and suffix in one block, where the label has no value field and no annotation and
// both fit; else an empty block.
control_change::label_block label_block_of(const controller_layout& layout) {
  control_change::label_block block{};
  std::size_t length = layout.label_form.length + layout.suffix.length;
  if (layout.label_form.field < 0 && !layout.annotated && length <= sizeof block.text) {
    std::memcpy(block.text, layout.label, layout.label_form.length);
    std::memcpy(block.text + layout.label_form.length, layout.suffix.text, layout.suffix.length);
    block.length = length;
  }
  return block;
}

// The layouts of the controller numbers, found once: measuring and searching a label, and
// choosing its suffix, anew for every control change costs more than the rest of its line.
// Every number outside 0 to 127 shares the last one.
const std::array<controller_layout, controller_count + 1>& controller_layouts() {
  static const std::array<controller_layout, controller_count + 1> layouts = [] {
    std::array<controller_layout, controller_count + 1> all{};
    for (int number = 0; number <= controller_count; ++number) {
      all[number] = controller_layout_of(number);
    }
    return all;
  }();
  return layouts;
}

const controller_layout& layout_for(byte_value number) {
  bool named = number >= 0 && number < controller_count;
  return controller_layouts()[named ? number : controller_count];
}

// Writes the label, filling its "%d" field, where it has one, with the value in decimal.
void print_label(line_cursor& line, const controller_layout& layout, byte_value value) {
  if (layout.label_form.field < 0) return line.bytes(layout.label, layout.label_form.length);
  auto field = static_cast<std::size_t>(layout.label_form.field);
  line.bytes(layout.label, field);
  line.dec(value);
  line.bytes(layout.label + field + 2, layout.label_form.length - field - 2);
}

// The note that some controllers add for particular values; most add none.
void print_annotation(byte_value number, byte_value value) {
  if (number == local_control_number) {
    return out().text(value == 0 ? local_control_off : local_control_on);
  }
  for (const controller_annotations& controller : annotated_controllers) {
    if (controller.number == number) return print_label_for(controller.by_value, value);
  }
}

}  // namespace

control_change::label_block_table control_change::make_label_blocks() {
  label_block_table all{};
  for (int number = 0; number <= controller_count; ++number) {
    all[number] = label_block_of(controller_layout_of(number));
  }
  return all;
}

control_change::control_block_table control_change::make_control_blocks() {
  // The field writers and the label blocks themselves, as the tables that write_control copies
  // from may not be made yet.
  std::array<label_block, controller_count> labels{};
  for (int number = 0; number < controller_count; ++number) {
    labels[number] = label_block_of(controller_layout_of(number));
  }
  control_block_table all{};
  for_each_text_written_by(
      controller_count,
      [&labels](line_cursor& line, int number) {
        write_number_field(line, static_cast<byte_value>(number));
        write_value_field(line, 0);
        line.padded_text(labels[number].text, labels[number].length);
      },
      [&labels, &all](int number, const char* text, std::size_t n) {
        if (labels[number].length != 0) keep_padded(all[number].text, all[number].length, text, n);
      });
  return all;
}

void write_controller_label(output_sink& sink, byte_value number, byte_value value) {
  line_cursor line(sink);
  const controller_layout& layout = layout_for(number);
  print_label(line, layout, value);
  if (layout.annotated) {
    line.hand_over();
    print_annotation(number, value);
    line.take_back();
  }
  line.bytes(layout.suffix.text, layout.suffix.length);
}

byte_value show_control(byte_value number, byte_input& in) {
  line_cursor line(out());
  return write_control(line, number, [&] { return read_track_byte(in, line); });
}

}  // namespace seqlist
