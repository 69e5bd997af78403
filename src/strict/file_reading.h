// A whole MIDI file, bare or in a RIFF wrapper, read as strict readers read it: its header, its
// track chunks found where their IDs stand, and every departure from the standard, reported once
// where it starts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "strict/finding.h"
#include "strict/track_reader.h"

namespace seqlist::strict {

constexpr std::uint16_t default_division = 96;

struct header_fields {
  bool present = false;  // a header chunk stands where the MIDI data start
  // The format as read, and as a standard file has it: 0 for one track, 1 for more where the
  // file's own is missing or cannot stand.
  std::uint16_t format = 0;
  std::uint16_t standard_format = 0;
  std::uint16_t track_count = 0;  // as the header counts them
  std::uint16_t division = default_division;
};

// A RIFF wrapper's data chunk, which holds the MIDI file, and the chunks after it.
struct wrapper_fields {
  bool present = false;
  std::int64_t data_begin = 0;
  std::int64_t after_begin = 0;  // the chunks after the data chunk, kept as they stand
  std::int64_t after_end = 0;
};

struct track_chunk {
  std::int64_t number = 0;  // from 0, as the listing counts track chunks
  std::int64_t offset = 0;  // of its ID
  std::uint32_t declared = 0;
  track_span span;
};

// A chunk the standard file keeps: a track, or a chunk of another type as it stands.
struct kept_chunk {
  bool is_track = false;
  std::size_t track = 0;  // its index in tracks()
  std::int64_t offset = 0;
  std::int64_t size = 0;  // of a chunk of another type: ID, length and data
};

struct reading_options {
  // The header's track count is known only by its low byte, as from a listing, which shows no
  // more: a count that agrees with the tracks in its low byte is no departure.
  bool count_low_byte_only = false;
  // The tracks are first read side by side, on threads, where their declared spans hold this
  // many bytes: the reading is the same either way, only sooner on a large file.
  std::int64_t side_by_side_bytes = std::int64_t{1} << 20;
};

class file_reading {
 public:
  // Reads the `size` bytes at `data`, which outlive the reading; every finding goes to
  // `findings`.
  file_reading(const std::uint8_t* data, std::int64_t size, finding_sink& findings,
               reading_options options = {});

  // Why the bytes are no MIDI file at all ("empty file", "not a MIDI file"); empty when they are
  // one, damaged or not.
  const std::string& unreadable() const { return unreadable_; }
  const header_fields& header() const { return header_; }
  const wrapper_fields& wrapper() const { return wrapper_; }
  const std::vector<track_chunk>& tracks() const { return tracks_; }
  // In the order of the file: chunks of other types that stand before a track are written after
  // the tracks.
  const std::vector<kept_chunk>& chunks() const { return chunks_; }
  const std::uint8_t* bytes() const { return data_; }
  // The events of a track as kept, read again without findings; `plain_events` as for
  // track_reader.
  track_reader events(std::size_t track, bool plain_events = true) const {
    return track_reader(data_, tracks_[track].span, nullptr, plain_events);
  }
  // The same with the escape packets kept, as a player sends them.
  track_reader events_with_escapes(std::size_t track) const {
    return track_reader(data_, tracks_[track].span, nullptr, true, escape_packets::kept);
  }

 private:
  friend class structure_reader;
  const std::uint8_t* data_;
  std::string unreadable_;
  header_fields header_;
  wrapper_fields wrapper_;
  std::vector<track_chunk> tracks_;
  std::vector<kept_chunk> chunks_;
};

}  // namespace seqlist::strict
