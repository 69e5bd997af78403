// A source's bytes held whole, for readers that look ahead and back in them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "scan/byte_input.h"

namespace seqlist::strict {

// Every byte of `source` up to its end; a failing source ends there. `expected` is how many
// there are likely to be, room made for at once.
std::vector<std::uint8_t> read_whole(byte_source& source, std::size_t expected = 0);

// What read_midi_bytes found.
struct midi_bytes {
  bool held = true;  // false: no header or track chunk ID stands in the bytes, which are not kept
  bool failed = false;  // the source could not be read again from its start
  std::vector<std::uint8_t> bytes;
};

// Every byte of `source`, as read_whole reads them, but for bytes that are no MIDI file however
// many there are (gigabytes of zeros, say): where no chunk ID has stood in the first megabyte,
// the rest is looked through a block at a time, and the bytes are read again, through `rewind`
// (which puts the source back at its start, and may be empty for a source that cannot go
// back), only where an ID stands there after all.
midi_bytes read_midi_bytes(byte_source& source, std::size_t expected,
                           const std::function<bool()>& rewind);

// Whether a chunk ID stands in the first megabyte of the `size` bytes at `bytes`, where
// read_midi_bytes holds a file without looking it through first.
bool id_in_first_megabyte(const std::uint8_t* bytes, std::size_t size);

}  // namespace seqlist::strict
