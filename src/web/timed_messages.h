// What Play sends: the channel and exclusive messages and the bytes of the escape packets of a
// song in the order of time, each with its time from the tempo map and its listing line. Played
// from a later line, the programs, banks, controllers and exclusive messages in force there come
// first, at once, as sequencers chase them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "web/listing_events.h"

namespace seqlist::web {

class message_gatherer final : public listing_visitor {
 public:
  // Plays the file of `listing` from the event of listing line `from_line`, or the first line
  // after it that is an event; 0 plays from the start.
  message_gatherer(const rebuilt_listing& listing, long from_line)
      : file_(listing.store.bytes), from_line_(from_line) {}
  void event(std::int64_t track, const strict::event& e, long line,
             const song_clock& clock) override;
  // The messages to send, in order, timed by the whole `clock`: milliseconds from the start of
  // playing (a double), the line (an int32), the size (a uint32) and the bytes, each message
  // padded to 8 bytes. The songs of a format 2 file play one after another.
  std::string finish(const song_clock& clock);

 private:
  struct message {
    std::size_t song;
    std::uint64_t tick;  // when it is due: an exclusive message when its last packet is
    std::int64_t track;
    long line;
    std::uint32_t at;  // its bytes in bytes_: a whole message with its status, or an escape's
    std::uint32_t size;
  };
  // The messages before `start` still in force there, in their order.
  std::vector<message> in_force(std::size_t start) const;
  void append(std::string& out, const message& m, double ms) const;

  const std::vector<std::uint8_t>& file_;
  long from_line_;
  std::vector<message> messages_;
  std::vector<std::uint8_t> bytes_;
  long start_line_ = 0;  // the line played from, 0 while none is known
};

}  // namespace seqlist::web
