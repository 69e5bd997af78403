#include "decode/message_kind.h"

#include "decode/label_lookup.h"
#include "decode/sysex_fields.h"

namespace seqlist {
namespace {

// Position of the event number's low byte in a time code cueing message.
constexpr std::size_t event_number_low_position = 9;

const sub_id_row* find_kind(const sub_id_table& kinds, std::uint8_t sub_id) {
  for (std::size_t i = 0; i < kinds.count; ++i) {
    if (kinds.rows[i].sub_id == sub_id) return &kinds.rows[i];
  }
  return nullptr;
}

}  // namespace

void print_message_kind(const sub_id_table& kinds) {
  const sub_id_row* kind = find_kind(kinds, mod());
  if (kind == nullptr) return;
  out().text(kind->text);
  print_label_for(kind->by_cmd, cmd());
  print_label_for(kind->by_event_number, scan.data_buf[event_number_low_position]);
}

}  // namespace seqlist
