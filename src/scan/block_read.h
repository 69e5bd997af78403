// Block reads of a fixed count into data_buf, as the header and chunk headers are read.
#pragma once

#include <cstddef>
#include <cstdint>

#include "scan/byte_input.h"

namespace seqlist {

// Reads n bytes as one item into data_buf from position 0 on and returns the buffer. A read
// that delivers fewer than n bytes, or a count of 0 (one item of no bytes is never delivered),
// is the fatal stop "seqlist:can't read".
const std::uint8_t* read_block_into_buf(byte_input& in, std::size_t n);

}  // namespace seqlist
