// A source's bytes held whole, for readers that look ahead and back in them.
#pragma once

#include <cstdint>
#include <vector>

#include "scan/byte_input.h"

namespace seqlist::strict {

// Every byte of `source` up to its end; a failing source ends there.
std::vector<std::uint8_t> read_whole(byte_source& source);

}  // namespace seqlist::strict
