// The sample MIDI file shipped with seqlist, made from code so that it can be rebuilt exactly.
#pragma once

#include <cstdint>
#include <vector>

namespace seqlist::sample {

// A format-1 file of three tracks: a conductor track with meta events and system-exclusive
// setup messages, a piano part and a drum part on channel index 9.
std::vector<std::uint8_t> sample_midi();

}  // namespace seqlist::sample
