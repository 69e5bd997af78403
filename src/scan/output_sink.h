// The listing's output: text gathered in a large buffer and handed to a writer in big blocks,
// with the few integer conversions the listing uses formatted by hand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace seqlist {

// Where finished blocks of output go. write() returns false when the bytes could not be written.
class byte_writer {
 public:
  virtual ~byte_writer() = default;
  virtual bool write(const char* data, std::size_t n) = 0;
};

// Writes to a C stream. The stream keeps its own mode, so a text stream still turns each
// newline into the platform's line end.
class file_writer final : public byte_writer {
 public:
  explicit file_writer(std::FILE* file) : file_(file) {}
  bool write(const char* data, std::size_t n) override;
  // Flushes the stream; false when that or an earlier write failed.
  bool finish();

 private:
  std::FILE* file_;
};

// Collects everything in a string, for tests and fuzzing.
class string_writer final : public byte_writer {
 public:
  bool write(const char* data, std::size_t n) override {
    text.append(data, n);
    return true;
  }
  std::string text;
};

// Raised when the writer refuses a block: the listing cannot go on.
struct write_failure {};

// Ready-made texts of the number fields that fill most of the listing. The three-character
// texts stand in blocks of four, so that each is copied as one four-byte move; the fourth byte
// lands past the field, where the next field overwrites it, or is the blank after it.
struct number_texts {
  char hex_pair[256][2];         // "%2x" of 0 to 255
  char spaced_hex_pair[256][4];  // " %2x" of 0 to 255
  char digit_pair[100][2];       // "%02d" of 0 to 99
  char decimal_triple[1000][4];  // "%3d" of 0 to 999
  char digit_triple[1000][4];    // "%03d " of 0 to 999
};
extern const number_texts number_text;

// A run of blanks, copied whole ahead of a padded field whose characters then overwrite its tail:
// one fixed copy instead of a loop of single blanks.
inline constexpr int max_blank_run = 16;
inline constexpr char blank_run[max_blank_run + 1] = "                ";

// Formats into memory that has room for the field: width + 20 bytes for a decimal, max(width,
// 16) for a hex field. Each returns the end of the field.
char* put_decimal(char* p, long long value, int width);
char* put_hex(char* p, unsigned pattern, int width);

// When a cursor makes sure of room in the buffer: before every field, or once for each line of
// bounded length, when it starts the line and when it takes the position back.
enum class room_check { every_field, once_per_line };
template <room_check check>
class basic_cursor;

class output_sink {
 public:
  explicit output_sink(byte_writer& writer) : writer_(writer) {}
  output_sink(const output_sink&) = delete;
  output_sink& operator=(const output_sink&) = delete;

  void bytes(const char* data, std::size_t n);
  void text(const char* s);
  void chr(char c);
  // Line output: the text, then one newline.
  void line(const char* s);
  // "%d", "%3d", "%ld", "%9ld": decimal, right-aligned in at least `width` places.
  void dec(long long value, int width = 0);
  // "%x", "%2x" of a 16-bit value: lower-case hex of its 16-bit pattern, so -1 is ffff.
  void hex(int value, int width = 0);

  // Hands everything gathered so far to the writer.
  void flush();

 private:
  template <room_check check>
  friend class basic_cursor;
  // Hands the buffer up to `end` to the writer and returns the empty buffer's start.
  char* flush_to(char* end);
  // Hands `n` bytes at `data` to the writer, past the buffer.
  void write_whole(const char* data, std::size_t n);

  static constexpr std::size_t capacity = 1 << 16;
  // A cursor checks its position against a soft end this far before the buffer's end, which
  // leaves room for any one small field past it.
  static constexpr std::size_t small_field = 64;
  // A cursor that checks once per line makes room for this much, the longest line it may write
  // with everything its fields copy past their ends.
  static constexpr std::size_t line_room = 256 + small_field;
  byte_writer& writer_;
  char buffer_[capacity];
  char* pos_ = buffer_;
};

// Writes fields straight into a sink's buffer from a write position of its own, which the
// compiler keeps in a register: the sink's own position, being memory that any byte store
// might overwrite, would be read back after every byte written. While a cursor lives nothing
// else may write to its sink unless the cursor has handed its text over first (hand_over) and
// takes the position back afterwards (take_back), as read_track_byte(in, line) does around a
// read that may print the track-end line. It hands its position back when it goes out of scope.
//
// An output_cursor makes sure of room before every field and may write any amount. A
// line_cursor does it once, when it is made, at start_line() and whenever it takes the
// position back, and then writes with no checks at all: it serves the event lines of channel
// messages, whose fields add up to well under 256 bytes between one making of room and the next.
template <room_check check>
class basic_cursor {
 public:
  explicit basic_cursor(output_sink& sink)
      : sink_(sink),
        pos_(sink.pos_),
        soft_end_(sink.buffer_ + output_sink::capacity - output_sink::small_field) {
    room_for_line();
  }
  basic_cursor(const basic_cursor&) = delete;
  basic_cursor& operator=(const basic_cursor&) = delete;
  ~basic_cursor() { sink_.pos_ = pos_; }

  void bytes(const char* data, std::size_t n) {
    if (n > output_sink::capacity) return write_past_buffer(data, n);
    if (n <= output_sink::small_field) {
      room_for_small_field();
    } else {
      room_for(n);
    }
    std::memcpy(pos_, data, n);
    pos_ += n;
  }
  // Inline, so that the length of a literal is known when compiling and its copy is a few
  // moves rather than two library calls.
  void text(const char* s) { bytes(s, std::strlen(s)); }
  // The first `length` bytes of a text kept in a block padded to a size known when compiling:
  // the whole block is moved, so that texts of varying length cost no length-dependent
  // branches, and the position advances by the length; the next field overwrites the rest.
  template <std::size_t block_size>
  void padded_text(const char (&block)[block_size], std::size_t length) {
    static_assert(block_size <= output_sink::small_field, "a padded block fits the spare room");
    room_for_small_field();
    std::memcpy(pos_, block, block_size);
    pos_ += length;
  }
  // padded_text with the `part_length` bytes at `part` in place of the block's bytes from
  // `offset` on: a ready-made field with a hole for a part that varies on its own.
  template <std::size_t block_size>
  void padded_text_filled(const char (&block)[block_size], std::size_t length, std::size_t offset,
                          const char* part, std::size_t part_length) {
    padded_text(block, length);
    std::memcpy(pos_ - length + offset, part, part_length);
  }
  void chr(char c) {
    room_for_small_field();
    *pos_++ = c;
  }

  void dec(long long value, int width = 0) {
    if (value >= 0 && value < 1000 && width >= 3 && width <= max_blank_run) {
      // The blank run, then the last three places overwritten with the value.
      room_for_small_field();
      std::memcpy(pos_, blank_run, max_blank_run);
      pos_ += width;
      std::memcpy(pos_ - 3, number_text.decimal_triple[value], 4);
      return;
    }
    if (width <= 1 && value > -10000 && value < 10000) return short_decimal(value);
    room_for(wide_room(width));
    pos_ = put_decimal(pos_, value, width);
  }

  // The sink the cursor writes to.
  output_sink& sink() const { return sink_; }

  // Starts another line: a line cursor makes room for it.
  void start_line() { room_for_line(); }

  // Hands the text written so far to the sink, so that others may write after it.
  void hand_over() { sink_.pos_ = pos_; }
  // Goes on after whatever others wrote since hand_over().
  void take_back() {
    pos_ = sink_.pos_;
    room_for_line();
  }

  void hex(int value, int width = 0) {
    unsigned pattern = static_cast<std::uint16_t>(value);
    if (pattern < 256 && width == 2) {
      room_for_small_field();
      std::memcpy(pos_, number_text.hex_pair[pattern], 2);
      pos_ += 2;
      return;
    }
    if (pattern < 16 && width <= 1) return chr(number_text.hex_pair[pattern][1]);
    room_for(wide_room(width));
    pos_ = put_hex(pos_, pattern, width);
  }
  // Makes room for `n` bytes of fields, which the cursor may then write with the _unchecked
  // calls; false, with nothing done, when `n` is more than half the buffer.
  bool make_room(std::size_t n) {
    static_assert(check == room_check::every_field, "a line cursor makes room for lines only");
    if (n > output_sink::capacity / 2) return false;
    room_for(n);
    return true;
  }
  // spaced_hex of a byte, where room was made for it (and the one byte its copy writes past).
  void spaced_hex_unchecked(std::uint8_t value) {
    std::memcpy(pos_, number_text.spaced_hex_pair[value], 4);
    pos_ += 3;
  }
  // " %2x": a blank, then hex(value, 2).
  void spaced_hex(int value) {
    unsigned pattern = static_cast<std::uint16_t>(value);
    if (pattern >= 256) {
      chr(' ');
      return hex(value, 2);
    }
    room_for_small_field();
    std::memcpy(pos_, number_text.spaced_hex_pair[pattern], 4);
    pos_ += 3;
  }

 private:
  // "%d" of a value of at most four digits, such as a pitch bend's, from the digit pairs.
  void short_decimal(long long value) {
    room_for_small_field();
    if (value < 0) *pos_++ = '-';
    auto magnitude = static_cast<unsigned>(value < 0 ? -value : value);
    unsigned high = magnitude / 100;
    unsigned low = magnitude % 100;
    if (high >= 10) {
      std::memcpy(pos_, number_text.digit_pair[high], 2);
      pos_ += 2;
    } else if (high > 0) {
      *pos_++ = static_cast<char>('0' + high);
    }
    if (high > 0 || low >= 10) {
      std::memcpy(pos_, number_text.digit_pair[low], 2);
      pos_ += 2;
    } else {
      *pos_++ = static_cast<char>('0' + low);
    }
  }

  // Room for a decimal or hex field of any value in at least `width` places.
  static std::size_t wide_room(int width) { return width > 0 ? 24 + std::size_t(width) : 24; }

  // Room for a field of at most small_field bytes: one comparison, since at most that much
  // is written past the soft end before the next check flushes.
  void room_for_small_field() {
    if constexpr (check == room_check::every_field) {
      if (pos_ > soft_end_) pos_ = sink_.flush_to(pos_);
    }
  }
  void room_for(std::size_t n) {
    if constexpr (check == room_check::every_field) {
      if (static_cast<std::size_t>(soft_end_ + output_sink::small_field - pos_) < n) {
        pos_ = sink_.flush_to(pos_);
      }
    }
  }
  void room_for_line() {
    if constexpr (check == room_check::once_per_line) {
      if (static_cast<std::size_t>(soft_end_ + output_sink::small_field - pos_) <
          output_sink::line_room) {
        pos_ = sink_.flush_to(pos_);
      }
    }
  }
  // A block larger than the whole buffer goes to the writer as it is.
  void write_past_buffer(const char* data, std::size_t n) {
    pos_ = sink_.flush_to(pos_);
    sink_.write_whole(data, n);
  }

  output_sink& sink_;
  char* pos_;
  char* const soft_end_;
};

using output_cursor = basic_cursor<room_check::every_field>;
using line_cursor = basic_cursor<room_check::once_per_line>;

inline void output_sink::bytes(const char* data, std::size_t n) {
  output_cursor(*this).bytes(data, n);
}
inline void output_sink::text(const char* s) {
  output_cursor(*this).text(s);
}
inline void output_sink::chr(char c) {
  output_cursor(*this).chr(c);
}
inline void output_sink::line(const char* s) {
  output_cursor line(*this);
  line.text(s);
  line.chr('\n');
}
inline void output_sink::dec(long long value, int width) {
  output_cursor(*this).dec(value, width);
}
inline void output_sink::hex(int value, int width) {
  output_cursor(*this).hex(value, width);
}

}  // namespace seqlist
