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

// The layouts of the controller labels, found once: searching and measuring a label anew for
// every control change costs more than the rest of its line.
const std::array<label_layout, controller_count>& controller_layouts() {
  static const std::array<label_layout, controller_count> layouts = [] {
    std::array<label_layout, controller_count> all{};
    for (int number = 0; number < controller_count; ++number) {
      all[number] = layout_of(controller_labels[number]);
    }
    return all;
  }();
  return layouts;
}

// Writes a label, filling its "%d" field, where it has one, with the value in decimal.
void print_label(output_cursor& line, const char* label, label_layout layout, byte_value value) {
  if (layout.field < 0) return line.bytes(label, layout.length);
  auto field = static_cast<std::size_t>(layout.field);
  line.bytes(label, field);
  line.dec(value);
  line.bytes(label + field + 2, layout.length - field - 2);
}

// " p=%3d" with the controller number, then, after reading it, " v=%3d " with the value and the
// controller's label. Returns the value.
byte_value print_number_value_and_label(byte_value number, byte_input& in) {
  output_cursor line(out());
  line.text(" p=");
  line.dec(number, 3);
  byte_value value = read_track_byte(in, line);
  line.text(" v=");
  line.dec(value, 3);
  line.chr(' ');
  if (number >= 0 && number < controller_count) {
    print_label(line, controller_labels[number], controller_layouts()[number], value);
  } else {
    print_label(line, undefined_label, layout_of(undefined_label), value);
  }
  return value;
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

// Marks the halves of the 14-bit pairs by number alone: 1 to 31 are the high halves, 32 to 63
// the low ones; bank select's high half is tagged as Roland's.
void print_suffix(byte_value number) {
  if (number == 0) return out().text(" (GS)");
  if (number >= 1 && number <= 31) return out().text("(MSB)");
  if (number >= 32 && number <= 63) out().text("(LSB)");
}

}  // namespace

byte_value show_control(byte_value number, byte_input& in) {
  byte_value value = print_number_value_and_label(number, in);
  print_annotation(number, value);
  print_suffix(number);
  return value;
}

}  // namespace seqlist
