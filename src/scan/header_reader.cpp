/*
 * Reads the start of the input in file order and prints each field as it goes: an optional RIFF
 * wrapper, 16 bytes after its id, then the MThd chunk. Each block read overwrites the start of
 * scan.data_buf, so a block is used up before the next is read. The track count stays in scan for
 * the track reader, which checks it when a track ends.
 */
#include "scan/header_reader.h"

#include <cstring>

#include "scan/block_read.h"
#include "scan/fatal_stop.h"
#include "scan/scan.h"

namespace seqlist {
namespace {

bool starts_with(const std::uint8_t* bytes, const char* id) {
  return std::memcmp(bytes, id, 4) == 0;
}

std::int32_t little_endian32(const std::uint8_t* b) {
  // Widened to unsigned first, since a top byte of 0x80 or more shifted by 24 would overflow int.
  return static_cast<std::int32_t>(std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 |
                                   std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24);
}

// "chunk size=%ld:" with a little-endian size, then its four bytes in " %2x".
void list_chunk_size(const std::uint8_t* b) {
  scan.chunk_len = little_endian32(b);
  out().text("chunk size=");
  out().dec(scan.chunk_len);
  out().chr(':');
  for (int i = 0; i < 4; ++i) {
    out().chr(' ');
    out().hex(b[i], 2);
  }
  out().chr('\n');
}

void list_four_chars(const char* label, const std::uint8_t* b) {
  out().text(label);
  out().bytes(reinterpret_cast<const char*>(b), 4);
  out().chr('\n');
}

void list_riff_wrapper(byte_input& in) {
  out().line("RIFF format");
  const std::uint8_t* b = read_block_into_buf(in, 8);
  list_chunk_size(b);
  list_four_chars("form  type=", b + 4);
  b = read_block_into_buf(in, 8);
  list_four_chars("chunk ID=", b);
  list_chunk_size(b + 4);
}

void list_header_body(int total_mode) {
  const std::uint8_t* body = scan.data_buf.data();
  out().text("format  =");
  out().dec(body[1]);
  out().text("\ntrack   =");
  out().dec(body[3]);
  scan.track_count = body[3];
  out().text("\ndivision=");
  // Big-endian and signed: 01 E0 prints 480, E7 28 prints -6360.
  out().dec(static_cast<std::int16_t>(body[4] << 8 | body[5]));
  out().line(total_mode ? "\nmode    =total time" : "\nmode    =delta time");
  // Bytes past the six standard ones; a length of 8 prints body[6] and body[7].
  for (std::int32_t i = 6; i < scan.chunk_len; ++i) out().hex(body[i], 2);
  out().text("\n----------\n");
}

}  // namespace

void read_header(byte_input& in, int total_mode) {
  const std::uint8_t* id = read_block_into_buf(in, 4);
  if (starts_with(id, "RIFF")) {
    list_riff_wrapper(in);
    id = read_block_into_buf(in, 4);
  }
  if (!starts_with(id, "MThd")) throw fatal_stop(fatal_stop::not_midi);
  out().line("standard MIDI file");
  // Takes the last of the four length bytes, so at most 255, which fits data_buf.
  scan.chunk_len = read_block_into_buf(in, 4)[3];
  out().text("header length=");
  out().dec(scan.chunk_len);
  out().chr('\n');
  if (scan.chunk_len < 6) out().text("header errer");
  read_block_into_buf(in, static_cast<std::size_t>(scan.chunk_len));
  list_header_body(total_mode);
}

}  // namespace seqlist
