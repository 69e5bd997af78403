// One event of a track as the strict reader keeps it: what the repair writes, and what the music
// is read from.
#pragma once

#include <cstddef>
#include <cstdint>

namespace seqlist::strict {

constexpr std::uint8_t meta_status = 0xFF;
constexpr std::uint8_t end_of_track_type = 0x2F;

struct event {
  std::int64_t offset = 0;  // in the file, of its delta time
  // From its track's start: the delta times read up to it, its own included, summed as read.
  std::uint64_t tick = 0;
  // A channel status (running status resolved), 0xF0 for an exclusive message (one divided
  // into an F0 packet and F7 packets comes whole), 0xF7 for an escape packet, 0xFF for a meta.
  std::uint8_t status = 0;
  std::uint8_t type = 0;  // of a meta event
  // A channel message's data bytes (one or two); a meta event's data; the bytes after an F0
  // (its closing F7 included) or an escape packet's bytes.
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;

  // How the repair writes it, keeping the file's own forms where they are standard: the delta
  // time to write (its own, with those of the events dropped before it, held to what four bytes
  // hold), the bytes its delta time and its length took where kept (else 0: the fewest), and
  // whether it goes without a status byte, continuing the running status of the event before.
  std::uint32_t delta = 0;
  std::uint8_t delta_bytes = 0;
  std::uint8_t length_bytes = 0;
  bool running = false;

  bool is_channel() const { return status >= 0x80 && status < 0xF0; }
  bool is_meta() const { return status == meta_status; }
};

}  // namespace seqlist::strict
