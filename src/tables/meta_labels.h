// Labels of the meta event types, and how each type's data are shown.
#pragma once

#include <cstdint>

namespace seqlist {

enum class meta_data_form { bytes, text };

struct meta_type_row {
  std::int16_t type;
  const char* label;  // eight characters
  meta_data_form form;
};

constexpr int meta_type_count = 17;

// The types the listing names, each compared with the whole type value.
extern const meta_type_row meta_type_rows[meta_type_count];

// Every other type, the end-of-input value included.
extern const meta_type_row other_meta_type;

}  // namespace seqlist
