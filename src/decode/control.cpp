#include <cstring>

#include "decode/controller_labels.h"
#include "decode/formatters.h"
#include "decode/label_lookup.h"
#include "tables/status_labels.h"

namespace seqlist {
namespace {

const char* label_of(byte_value number) {
  if (number < 0 || number >= controller_count) return undefined_label;
  return controller_labels[number];
}

// Writes a label, filling its "%d" field, where it has one, with the value in decimal.
void print_label(const char* label, byte_value value) {
  const char* field = std::strstr(label, "%d");
  if (field == nullptr) return out().text(label);
  out().bytes(label, static_cast<std::size_t>(field - label));
  out().dec(value);
  out().text(field + 2);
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
const char* suffix_of(byte_value number) {
  if (number == 0) return " (GS)";
  if (number >= 1 && number <= 31) return "(MSB)";
  if (number >= 32 && number <= 63) return "(LSB)";
  return "";
}

}  // namespace

byte_value show_control(byte_value number, byte_input& in) {
  out().text(" p=");
  out().dec(number, 3);
  byte_value value = read_track_byte(in);
  out().text(" v=");
  out().dec(value, 3);
  out().chr(' ');
  print_label(label_of(number), value);
  print_annotation(number, value);
  out().text(suffix_of(number));
  return value;
}

}  // namespace seqlist
