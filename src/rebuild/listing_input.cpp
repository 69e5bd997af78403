#include "rebuild/listing_input.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "rebuild/newline_count.h"

namespace seqlist::rebuild {
namespace {

// The buffer, or the view over bytes in place: this many bytes from the read position. Large
// against the lookahead, so that what is kept in view when the buffer is refilled is moved
// seldom.
constexpr std::size_t capacity = 16 * listing_input::lookahead;

// The first of the listing's fixed opening lines ("standard MIDI file", or "RIFF format" for a
// wrapped file) that stands at a line start, or npos. Once one is found, the other is looked
// for only before it (where it cannot reach into the line found, which a newline precedes).
std::size_t first_opening_line(std::string_view text) {
  std::size_t first = std::string_view::npos;
  for (std::string_view line : {"standard MIDI file", "RIFF format"}) {
    std::string_view before = text.substr(0, first == std::string_view::npos ? text.size() : first);
    for (std::size_t at = before.find(line); at != std::string_view::npos;
         at = before.find(line, at + 1)) {
      if (at == 0 || text[at - 1] == '\n') {
        first = std::min(first, at);
        break;
      }
    }
  }
  return first;
}

// The listing has CR LF line ends when its opening line, in the first stretch of its bytes,
// has them; the file-name line before it holds a name, which may end in anything.
bool has_crlf_line_ends(std::string_view text) {
  std::size_t at = first_opening_line(text);
  if (at == std::string_view::npos) return false;
  std::size_t line_end = text.find('\n', at);
  return line_end != std::string_view::npos && line_end > at && text[line_end - 1] == '\r';
}

}  // namespace

listing_input::listing_input(byte_source& source) : source_(source) {
  if (view_in_place()) return;
  buffer_.reset(new char[capacity]);
  pos_ = end_ = raw_end_ = buffer_.get();
  read_raw();
  detect_line_ends();
  translate();
}

// Views the source's bytes where they lie, when they do and have no CR LF line ends to turn
// into newlines; false otherwise, with nothing taken from the source.
bool listing_input::view_in_place() {
  std::size_t size = 0;
  const auto* bytes = reinterpret_cast<const char*>(source_.bytes_in_place(size));
  if (bytes == nullptr || has_crlf_line_ends(std::string_view(bytes, std::min(size, capacity)))) {
    return false;
  }
  pos_ = bytes;
  in_place_end_ = bytes + size;
  source_done_ = true;
  move_view_in_place();
  return true;
}

// The view over bytes in place, from the read position on, as long as the buffer would hold.
void listing_input::move_view_in_place() {
  end_ = pos_ + std::min(capacity, static_cast<std::size_t>(in_place_end_ - pos_));
  at_end_ = end_ == in_place_end_;
}

void listing_input::detect_line_ends() {
  crlf_ = has_crlf_line_ends(std::string_view(end_, static_cast<std::size_t>(raw_end_ - end_)));
}

// Reads from the source until the buffer is full or the source has ended.
void listing_input::read_raw() {
  char* limit = buffer_.get() + capacity;
  while (!source_done_ && raw_end_ < limit) {
    long got = source_.read(reinterpret_cast<std::uint8_t*>(raw_end_),
                            static_cast<std::size_t>(limit - raw_end_));
    if (got <= 0) {
      source_done_ = true;
    } else {
      raw_end_ += got;
    }
  }
}

// Moves the raw bytes into view, each CR LF as a newline. A CR that ends the bytes read so far
// waits for the next read, which tells whether a newline follows it.
void listing_input::translate() {
  if (!crlf_) {
    end_ = raw_end_;
  } else {
    char* w = buffer_.get() + (end_ - buffer_.get());
    const char* r = w;
    while (r < raw_end_) {
      if (*r == '\r' && r + 1 == raw_end_ && !source_done_) break;
      if (*r == '\r' && r + 1 < raw_end_ && r[1] == '\n') ++r;
      *w++ = *r++;
    }
    std::size_t kept = static_cast<std::size_t>(raw_end_ - r);
    std::memmove(w, r, kept);
    end_ = w;
    raw_end_ = w + kept;
  }
  at_end_ = source_done_ && end_ == raw_end_;
}

void listing_input::refill() {
  if (buffer_ == nullptr) {
    source_.done_before(reinterpret_cast<const std::uint8_t*>(pos_));
    return move_view_in_place();
  }
  char* base = buffer_.get();
  std::size_t in_view = static_cast<std::size_t>(end_ - pos_);
  std::size_t raw = static_cast<std::size_t>(raw_end_ - end_);
  std::memmove(base, pos_, in_view + raw);
  pos_ = base;
  end_ = base + in_view;
  raw_end_ = base + in_view + raw;
  read_raw();
  translate();
}

long listing_input::count_newlines(const char* begin, const char* end) {
  return rebuild::count_newlines(begin, end);
}

}  // namespace seqlist::rebuild
