// Labels of control change messages: the controller names by number, and the annotations a
// few controllers add for particular values.
#pragma once

#include <cstdint>

#include "tables/byte_label.h"

namespace seqlist {

constexpr int controller_count = 128;

// Controller names by number, 0 to 127; numbers without a name of their own hold the
// "undefined" label. The label of the mono mode message holds one "%d" field for the value.
extern const char* const controller_labels[controller_count];

// A controller that adds an annotation for some of its values.
struct controller_annotations {
  std::uint8_t number;
  label_list by_value;
};

// Bank select (0 and 32), NRPN (98, 99) and RPN (100, 101) names, by value.
constexpr int annotated_controller_count = 6;
extern const controller_annotations annotated_controllers[annotated_controller_count];

// Local control tells whether it turns local control off (value 0) or on (any other value).
constexpr std::int16_t local_control_number = 122;
extern const char local_control_off[];
extern const char local_control_on[];

}  // namespace seqlist
