// What the check finds and the repair changes: one account of each construct that departs from
// the Standard MIDI File format, shared by seqcheck and seqbuild --standard.
#pragma once

#include <cstdint>
#include <string>

namespace seqlist::strict {

// An error is a file that common readers refuse or misread; a warning one that they accept but
// that is not standard, or that a device ignores.
enum class severity { warning, error };

enum class finding_kind {
  not_midi,          // no header chunk where the file starts
  riff_wrapper,      // a RIFF wrapper whose sizes, form type or chunk ID are not those of RMID
  header_length,     // a header length other than 6, or a header cut short
  header_format,     // a format above 2, or format 0 with several tracks
  division,          // a division of 0
  track_count,       // the header counts other tracks than the file holds
  no_track,          // the file holds no track at all
  track_length,      // a track's declared length disagrees with the bytes it holds
  second_header,     // a second header chunk: two files run together
  foreign_chunk,     // a chunk that cannot stay where it stands, or a track past 65535
  trailing_bytes,    // bytes after the last chunk that make no whole chunk
  end_of_track,      // a track without its end, or with events after it
  cut_event,         // an event cut short by the end of its track or of the file
  no_status,         // a data byte in status position with no running status to continue
  running_status,    // running status after a meta or exclusive event
  data_byte,         // a data byte of 0x80 or more
  system_message,    // a system common or real-time message, or an undefined status, in a track
  key_signature,     // sharps or flats outside -7 to 7, or a mode above 1
  meta_length,       // a meta event of a fixed size (tempo, time signature...) with another
  exclusive_packet,  // an F7 packet: a continuation of an F0 message, or an escape
  delta_time,        // a delta time above 0x0FFFFFFF, or written in more than four bytes
  long_length,  // a meta or exclusive length of 128 or more, which the listing reads as one byte
  roland_checksum,  // a Roland set or request message whose checksum is wrong
  out_of_step,      // a stretch of a track that reads out of step, as from a damaged byte
  time_signature,   // a time signature that no reader takes
  stray_bytes,      // bytes between chunks that make no chunk
  truncated_file,   // the file ends inside a track, before the tracks its header counts
};

constexpr int finding_kind_count = static_cast<int>(finding_kind::truncated_file) + 1;

// The kind's stable name ("track-length") and its severity.
const char* kind_name(finding_kind kind);
severity kind_severity(finding_kind kind);
inline const char* severity_name(severity s) {
  return s == severity::error ? "error" : "warning";
}

struct finding {
  finding_kind kind;
  // Where the construct starts, in the bytes it was found in.
  std::int64_t offset = 0;
  // The track chunk it lies in, from 0 as the listing counts them; -1 outside any track.
  std::int64_t track = -1;
  // What is wrong, with the numbers involved ("declares 256 bytes, holds 100").
  std::string message;
  // What the repair does about it ("length written as 100").
  std::string action;
  // Inside a track, the tick it sits at from the track's start: the delta times read up to it
  // summed as read, its own included; -1 outside any track.
  std::int64_t tick = -1;
};

// Takes the findings one at a time, in no set order: those of the header and the wrapper come
// after the tracks'.
class finding_sink {
 public:
  virtual ~finding_sink() = default;
  virtual void add(finding f) = 0;
};

}  // namespace seqlist::strict
