// Labels chosen by the exact value of one byte.
#pragma once

#include <cstddef>
#include <cstdint>

namespace seqlist {

// One label and the byte value that selects it.
struct byte_label {
  std::uint8_t value;
  const char* text;
};

// A list of labels, searched for the row whose value a byte has.
struct label_list {
  const byte_label* rows;
  std::size_t count;
};

}  // namespace seqlist
