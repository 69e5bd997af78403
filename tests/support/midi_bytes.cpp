/*
 * Assembles MIDI files as byte vectors and runs the lister over them in memory. track_chunk and
 * midi_file join their parts through concat. Both listing functions wrap the bytes in a
 * byte_source and pass it to list_from, which collects the text and the status. event_lines uses
 * both halves: it builds a one-track file, lists it and cuts that track's lines out of the text.
 */
#include "support/midi_bytes.h"

#include <algorithm>

#include "scan/byte_input.h"
#include "scan/listing.h"
#include "scan/output_sink.h"

namespace seqlist::testing {

bytes concat(const std::vector<bytes>& parts) {
  bytes all;
  for (const bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

bytes header_chunk(int track_count) {
  // The count fills only the low byte of its two-byte field, so it must stay within 0 to 255. The
  // closing 01 E0 is the division, 480.
  return {'M',  'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, static_cast<std::uint8_t>(track_count),
          0x01, 0xE0};
}

bytes track_chunk(const bytes& events) {
  // Chunk lengths are stored high byte first: 300 bytes of events give 00 00 01 2C.
  std::uint32_t n = static_cast<std::uint32_t>(events.size());
  bytes length{static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16),
               static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)};
  return concat({{'M', 'T', 'r', 'k'}, length, events});
}

bytes track_claiming(std::uint32_t length, const bytes& events) {
  bytes chunk = track_chunk(events);
  // The length field follows the four letters, at bytes 4 to 7; a length of 256 writes 00 00 01 00
  // there.
  for (int i = 0; i < 4; ++i) chunk[4 + i] = static_cast<std::uint8_t>(length >> (24 - 8 * i));
  return chunk;
}

bytes midi_file(const std::vector<bytes>& tracks) {
  std::vector<bytes> parts{header_chunk(static_cast<int>(tracks.size()))};
  for (const bytes& track : tracks) parts.push_back(track_chunk(track));
  return concat(parts);
}

namespace {

// Delivers its bytes at most `step` at a time.
class stepping_source final : public byte_source {
 public:
  stepping_source(const bytes& data, std::size_t step) : data_(data), step_(step) {}
  long read(std::uint8_t* dst, std::size_t n) override {
    // Once the data are used up the minimum is 0, which is returned as the end. With 6 bytes and a
    // step of 4, reads of 10 give 4, 2 and 0.
    std::size_t got = std::min({n, step_, data_.size() - pos_});
    std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(pos_), got, dst);
    pos_ += got;
    return static_cast<long>(got);
  }

 private:
  // Held by reference, so the bytes must outlive the source.
  const bytes& data_;
  std::size_t step_;
  std::size_t pos_ = 0;
};

listing list_from(byte_source& source, int total_mode) {
  byte_input in(source);
  string_writer writer;
  output_sink sink(writer);
  int status = list_file(in, sink, total_mode);
  return {writer.text, status};
}

}  // namespace

listing list_bytes(const bytes& file, int total_mode) {
  memory_source source(file.data(), file.size());
  return list_from(source, total_mode);
}

listing list_bytes_in_steps(const bytes& file, std::size_t step, int total_mode) {
  stepping_source source(file, step);
  return list_from(source, total_mode);
}

std::string header_listing(int track_count, int total_mode) {
  return "standard MIDI file\nheader length=6\nformat  =1\ntrack   =" +
         std::to_string(track_count) +
         "\ndivision=480\nmode    =" + (total_mode ? "total time" : "delta time") +
         "\n\n----------\n";
}

std::string event_lines(const bytes& events, int total_mode) {
  std::string text = list_bytes(midi_file({events}), total_mode).text;
  std::string chunk_line = "track 0 data length=" + std::to_string(events.size()) + "\n";
  std::size_t begin = text.find(chunk_line);
  std::size_t end = text.rfind("---------- track 0 end\n");
  // A listing that lacks either line comes back whole under a marker, so that a failed comparison
  // shows what was printed.
  if (begin == std::string::npos || end == std::string::npos || end < begin)
    return "<no track>\n" + text;
  begin += chunk_line.size();
  return text.substr(begin, end - begin);
}

}  // namespace seqlist::testing
