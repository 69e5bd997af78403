// A source's bytes held whole, for readers that look ahead and back in them.
#pragma once

#include <cstdint>
#include <vector>

#include "scan/byte_input.h"

namespace seqlist::strict {

// Every byte of `source` up to its end; a failing source ends there. `expected` is how many
// there are likely to be, room made for at once.
std::vector<std::uint8_t> read_whole(byte_source& source, std::size_t expected = 0);

// True when a header or track chunk ID stands anywhere in `source`'s bytes, read a block at a
// time and not held: bytes without one are no MIDI file, however many there are.
bool holds_midi_chunk_id(byte_source& source);

}  // namespace seqlist::strict
