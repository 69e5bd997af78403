#include "strict/whole_input.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "strict/chunk_search.h"

namespace seqlist::strict {
namespace {

constexpr std::size_t block = 1 << 16;
// Bytes held before they are only looked through, where no chunk ID has stood in them.
constexpr std::size_t held_without_id = std::size_t{1} << 20;
constexpr std::int64_t id_size = 4;

// Appends the next block of `source` to `bytes`; false at its end.
bool read_block(byte_source& source, std::vector<std::uint8_t>& bytes) {
  std::size_t had = bytes.size();
  bytes.resize(had + block);
  long got = source.read(bytes.data() + had, block);
  bytes.resize(had + static_cast<std::size_t>(got > 0 ? got : 0));
  return got > 0;
}

// True when a chunk ID stands in `bytes` from `from` on, `from` being where the last search
// stopped short of an ID that may go on in the bytes read since.
bool id_from(const std::vector<std::uint8_t>& bytes, std::int64_t& from) {
  auto end = static_cast<std::int64_t>(bytes.size());
  bool found = find_midi_chunk(bytes.data(), from, end) < end;
  from = std::max<std::int64_t>(0, end - (id_size - 1));
  return found;
}

// Looks through the rest of `source` a block at a time, holding only the bytes of an ID that
// may go on in the next block (`tail`); true when a chunk ID stands there.
bool id_in_rest(byte_source& source, std::vector<std::uint8_t> tail) {
  for (;;) {
    std::int64_t from = 0;
    if (!read_block(source, tail)) return false;
    if (id_from(tail, from)) return true;
    tail.erase(tail.begin(), tail.begin() + static_cast<std::ptrdiff_t>(from));
  }
}

}  // namespace

std::vector<std::uint8_t> read_whole(byte_source& source, std::size_t expected) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(expected + block);
  while (read_block(source, bytes)) {
  }
  return bytes;
}

midi_bytes read_midi_bytes(byte_source& source, std::size_t expected,
                           const std::function<bool()>& rewind) {
  midi_bytes read;
  read.bytes.reserve(expected + block);
  std::int64_t from = 0;
  bool found = false;
  while (read_block(source, read.bytes)) {
    found = found || id_from(read.bytes, from);
    if (found || !rewind || read.bytes.size() < held_without_id) continue;
    std::vector<std::uint8_t> tail(read.bytes.begin() + static_cast<std::ptrdiff_t>(from),
                                   read.bytes.end());
    read.bytes = {};
    read.held = id_in_rest(source, std::move(tail));
    if (!read.held) return read;
    read.failed = !rewind();
    if (!read.failed) read.bytes = read_whole(source, expected);
    return read;
  }
  return read;
}

bool id_in_first_megabyte(const std::uint8_t* bytes, std::size_t size) {
  auto look = static_cast<std::int64_t>(std::min(size, held_without_id));
  return find_midi_chunk(bytes, 0, look) < look;
}

}  // namespace seqlist::strict
