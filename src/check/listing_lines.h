// Which line of seqlist's listing of a file shows the byte at a given offset, found by running
// the listing itself with a source that stops at each offset wanted and counting the newlines
// the listing has written when it asks for that byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scan/byte_input.h"
#include "scan/output_sink.h"
#include "strict/finding.h"

namespace seqlist::check {

// Where the listing shows a finding: the line being written when the listing asks for the byte
// at `offset`, and `lines_after` lines below it.
struct listed_place {
  std::int64_t offset;
  long lines_after;
};

// The place of the finding: mostly its offset. An end of track, which may stand where a track
// ends without one, is placed on the line after the byte before it; the header chunk by its
// length field, shown on a line of its own; and the header's format, track count and division,
// read as one block, by the block's start and their order in it.
listed_place listed_place_of(const strict::finding& found);

// A byte whose read makes the listing end a track is shown on the line after the track-end line:
// its line is counted so.
//
// Lists `file` in delta mode, as seqlist lists it under the name `name` (whose "filename=" line
// the caller does not write), into `text`, and returns the line (from 1, the filename line
// included) of each of `places` in its order: the line that was being written when the listing
// first asked for the byte at its offset, plus its lines after, but never past the last line,
// which is also the line of an offset the listing never reaches.
std::vector<long> list_with_lines(byte_source& file, const std::string& name,
                                  const std::vector<listed_place>& places, byte_writer& text);

// The same, keeping no text.
std::vector<long> listing_lines(byte_source& file, const std::string& name,
                                const std::vector<listed_place>& places);

}  // namespace seqlist::check
