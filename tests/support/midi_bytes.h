// Builds Standard MIDI Files from bytes and lists them in process, for the tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace seqlist::testing {

using bytes = std::vector<std::uint8_t>;

// A header chunk of format 1 with `track_count` tracks and division 480.
bytes header_chunk(int track_count);
// An "MTrk" chunk whose length field is the size of `events`.
bytes track_chunk(const bytes& events);
// An "MTrk" chunk whose length field says `length`, whatever `events` hold.
bytes track_claiming(std::uint32_t length, const bytes& events);
// A header chunk followed by one track chunk per entry of `tracks`, counted in the header.
bytes midi_file(const std::vector<bytes>& tracks);
bytes concat(const std::vector<bytes>& parts);

struct listing {
  std::string text;
  int status;
};

// Lists `file` in process, as the command would after its "filename=" line.
listing list_bytes(const bytes& file, int total_mode = 0);
// The same, with the input arriving at most `step` bytes at a time: with a step of 1 the input
// never holds more than one byte ahead, so that every event is read through the byte-by-byte
// way rather than the ways taken when an event lies wholly in the input's buffer.
listing list_bytes_in_steps(const bytes& file, std::size_t step, int total_mode = 0);

// The listing lines of `events` as the only track of a one-track file: everything after the
// chunk line up to, not including, the track-end line printed when the file ends.
std::string event_lines(const bytes& events, int total_mode = 0);

// The listing's text for a well-formed format-1 header of `track_count` tracks (division 480).
std::string header_listing(int track_count, int total_mode = 0);

}  // namespace seqlist::testing
