// The events of one track chunk, read as strict readers read them: what they keep, repaired,
// one event at a time, and each departure from the standard reported where it starts.
#pragma once

#include <cstdint>
#include <memory>

#include "strict/event.h"
#include "strict/finding.h"

namespace seqlist::strict {

// Where a track's data lie in the file's bytes, and how reading them ends.
struct track_span {
  std::int64_t number = 0;  // from 0, as the listing counts track chunks
  std::int64_t begin = 0;   // its first data byte, after the chunk header
  std::int64_t end = 0;     // reading stops here
  // The data decide where the track ends: reading stops after its first end-of-track event.
  bool ends_at_end_of_track = false;
  // The file ends at `end`, before the track's declared end.
  bool file_ends_there = false;
};

class track_reading;

// What becomes of an F7 packet that continues no exclusive message, an escape packet: a standard
// file drops it; a player sends its bytes, kept as an event of status 0xF7.
enum class escape_packets { dropped, kept };

class track_reader {
 public:
  // Reads the span of `file`'s bytes, which outlive the reader; findings go to `findings`,
  // which may be null. Without `plain_events`, every event takes the general reading, which
  // must give the same: the tests compare the two.
  track_reader(const std::uint8_t* file, const track_span& span, finding_sink* findings,
               bool plain_events = true, escape_packets escapes = escape_packets::dropped);
  ~track_reader();
  track_reader(track_reader&&) noexcept;
  track_reader(const track_reader&) = delete;
  track_reader& operator=(const track_reader&) = delete;

  // The next event kept, into `e`, whose data stay valid until the next call; false after the
  // track's one end-of-track event, which always comes last.
  bool next(event& e);
  // Most events of a file are plain channel events: where a run of them comes next and nothing
  // is held before it, its bytes as they stand, to be written as they are, with the note-ons of
  // a velocity above 0 among them counted into `note_ons`; 0 when none comes. Either call may
  // follow.
  std::size_t plain_run(const std::uint8_t*& bytes, std::int64_t& note_ons);
  // Where reading stopped: after the last byte read.
  std::int64_t position() const;
  // True when an end-of-track event was read in the data.
  bool read_end_of_track() const;

 private:
  std::unique_ptr<track_reading> reading_;
};

}  // namespace seqlist::strict
