// The data of an exclusive or meta event with its length byte. Under --keep-lengths the listed
// length and every byte are written as they are read, so that a track end finds all of the
// track's bytes counted; otherwise the bytes are gathered and their length is written once
// their count is known.
#pragma once

#include "rebuild/build_context.h"

namespace seqlist::rebuild {

// What --standard says where the listing cannot hold the file's data: the way that keeps them.
inline constexpr char kept_by_seqcheck[] = "seqcheck --repair on the original file keeps it";

class event_data {
 public:
  event_data(build_context& ctx, int listed_length);
  event_data(const event_data&) = delete;
  event_data& operator=(const event_data&) = delete;

  void add(std::uint8_t byte);
  void add(const std::uint8_t* bytes, std::size_t n);
  // Writes the event as far as the listing shows it, when it is cut short: the listed length
  // and the bytes so far.
  void write_cut_short();
  // Writes the event whole: the length (unless already written) and the bytes.
  void finish(const line_reader& r, bool running);

 private:
  build_context& ctx_;
  int listed_;
};

// Runs `read` and, when a track end or the end of the file cuts the event short, writes what
// it has before passing that on.
template <class Read>
void read_event_data(event_data& data, Read read) {
  try {
    read();
  } catch (const track_ended&) {
    data.write_cut_short();
    throw;
  } catch (const file_ended&) {
    data.write_cut_short();
    throw;
  }
}

}  // namespace seqlist::rebuild
