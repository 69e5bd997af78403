// Labels of the universal exclusive messages, chosen by exact byte values of the message.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tables/byte_label.h"

namespace seqlist {

// A kind of universal message, named by its sub-ID #1, with the sub-labels that may follow:
// one chosen by sub-ID #2 and, for time code cueing, one chosen by the event number's low byte.
struct sub_id_row {
  std::uint8_t sub_id;
  const char* text;
  label_list by_cmd;
  label_list by_event_number;
};

struct sub_id_table {
  const sub_id_row* rows;
  std::size_t count;
};

// Non-real-time messages (ID 0x7E) other than General MIDI, by sub-ID #1.
extern const sub_id_table non_realtime_kinds;

// Real-time messages (ID 0x7F) other than master volume and balance, by sub-ID #1.
extern const sub_id_table realtime_kinds;

}  // namespace seqlist
