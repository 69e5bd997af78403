// The state shared by the header reader, the track walker, the event formatters and the
// maker decoders, and the shapes of the functions that meet over it.
#pragma once

#include <array>
#include <cstdint>

#include "scan/byte_input.h"
#include "scan/hand_over.h"
#include "scan/output_sink.h"

namespace seqlist {

// A byte handed between the reader, the walker and the formatters: 0 to 255 for a byte of
// the file, -1 for the end of input.
using byte_value = std::int16_t;
constexpr byte_value end_of_input = -1;

constexpr std::size_t data_buf_size = 1024;

struct scan_state {
  // Number of tracks the header announces, 0 to 255.
  std::int16_t track_count = 0;
  // Length of the chunk being read: RIFF size, sub-chunk size, header length, track length.
  std::int32_t chunk_len = 0;
  // Bytes of the current track read so far (those still counted by the input's window aside),
  // and the 0-based number of the current track. Both are counted wide enough never to wrap,
  // however long the input.
  std::int64_t track_bytes = 0;
  std::int64_t track_no = 0;
  // Block reads, meta data and exclusive messages land here from position 0 on. It is never
  // cleared: positions past what the latest user wrote keep older bytes.
  std::array<std::uint8_t, data_buf_size> data_buf{};
  // Where the listing goes.
  output_sink* out = nullptr;
};

// The one scan state of the listing; begin_listing() resets it.
extern scan_state scan;

// Resets the scan state to that of a fresh run, with the listing going to `sink`.
void begin_listing(output_sink& sink);

inline output_sink& out() {
  return *scan.out;
}

// An event formatter: given the event's first data byte and the stream, it reads the event's
// further bytes through read_track_byte, prints its fields without a newline and returns the
// last byte read (the first data byte when it reads none).
using event_formatter = byte_value (*)(byte_value first, byte_input& in);

// Raised by read_track_byte to send control back to the top of the walk.
struct track_restart {};

// Reads one byte of the current track and counts it, where the window over the track's
// buffered bytes is empty: settles the count of the bytes taken from the window, reads the
// byte, and either opens a new window over the rest of the track or, for a byte past the
// track's declared length, prints the track-end line and, while tracks remain, gives the byte
// back to the stream and raises track_restart.
byte_value read_track_byte_counted(byte_input& in);

// Reads one byte of the current track and counts it. A byte past the track's declared length
// prints the track-end line; while tracks remain it is given back to the stream and the walk
// restarts at the next chunk header (by raising track_restart). Inline, since every byte of
// every track comes through here: a byte inside the window over the track is one test and one
// load, and scan.track_bytes is brought up to date when the window closes.
inline byte_value read_track_byte(byte_input& in) {
  if (in.window_has_byte()) return in.take_from_window();
  return read_track_byte_counted(in);
}

// read_track_byte for a formatter that writes its line through a cursor: the line goes on
// across the read. A read that may print the track-end line gets the cursor's text handed over
// first, and the cursor takes the position back after it, also when the read restarts the walk.
// All of it is inline, so that the cursor stays in registers.
template <class Cursor>
byte_value read_track_byte(byte_input& in, Cursor& line) {
  if (in.window_has_byte()) return in.take_from_window();
  return with_handed_over(line, [&in] { return read_track_byte_counted(in); });
}

// read_track_byte through a window cursor as well, as the walker and the formatters of long
// events read: a byte inside the window is then one test and one load of registers.
template <class Cursor>
byte_value read_track_byte(window_cursor& window, Cursor& line) {
  if (window.has_byte()) return window.take();
  return with_handed_over(window, [&] {
    return with_handed_over(line, [&] { return read_track_byte_counted(window.input()); });
  });
}

}  // namespace seqlist
