// Buffered byte input with one byte of pushback, read from any byte source.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace seqlist {

// Where the listing's bytes come from. read() delivers up to n bytes and returns how many,
// 0 at the end of input, or -1 when the source failed.
class byte_source {
 public:
  virtual ~byte_source() = default;
  virtual long read(std::uint8_t* dst, std::size_t n) = 0;
  // All the bytes from the read position to the end, where they lie in memory at once (a file
  // mapped into memory), so that a reader may read them where they lie instead of copying them
  // through read(); null otherwise. `n` gets their count.
  virtual const std::uint8_t* bytes_in_place(std::size_t& n) {
    n = 0;
    return nullptr;
  }
  // Tells a source whose bytes are read in place that those before `p` will not be read again,
  // so that it may let their memory go.
  virtual void done_before(const std::uint8_t* p) { (void)p; }
};

// A source over a C stream opened for reading as raw bytes.
class file_source final : public byte_source {
 public:
  explicit file_source(std::FILE* file) : file_(file) {}
  long read(std::uint8_t* dst, std::size_t n) override;

 private:
  std::FILE* file_;
};

// A source over bytes held in memory, for tests and fuzzing.
class memory_source final : public byte_source {
 public:
  memory_source(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  long read(std::uint8_t* dst, std::size_t n) override;

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// The stream the header reader and the track walker read from. A failing source raises the
// fatal stop "seqlist:can't read"; the end of input is an ordinary result.
class byte_input {
 public:
  explicit byte_input(byte_source& source) : source_(source) {}
  byte_input(const byte_input&) = delete;
  byte_input& operator=(const byte_input&) = delete;

  // The next byte, 0 to 255, or -1 at the end of input.
  int get() {
    if (pos_ == end_ && !refill()) return -1;
    return buffer_[pos_++];
  }

  // Gives back the byte that the last get() returned.
  void unget() { --pos_; }

  // Reads n bytes into dst as one block. Returns false when fewer than n arrive; the bytes
  // that did arrive are stored all the same. Closes the window.
  bool read_block(std::uint8_t* dst, std::size_t n);

  // The window: up to `count` of the bytes already buffered after the read position, which
  // the caller then takes one by one with take_from_window(), without the checks of get().
  // read_track_byte keeps one open over the rest of the current track, so that the bytes it
  // counts need no counting one at a time.
  void open_window(std::int64_t count) {
    window_start_ = pos_;
    window_end_ = pos_ + static_cast<std::size_t>(
                             count < static_cast<std::int64_t>(end_ - pos_) ? count : end_ - pos_);
  }
  bool window_has_byte() const { return pos_ < window_end_; }
  std::uint8_t take_from_window() { return buffer_[pos_++]; }
  // Closes the window; returns how many bytes were taken from it.
  std::size_t close_window() {
    std::size_t taken = pos_ - window_start_;
    window_start_ = window_end_ = pos_;
    return taken;
  }

 private:
  friend class window_cursor;
  bool refill();

  static constexpr std::size_t capacity = 1 << 16;
  byte_source& source_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  std::size_t window_start_ = 0;
  std::size_t window_end_ = 0;
  bool at_end_ = false;
  std::uint8_t buffer_[capacity];
};

// Takes bytes from an input's window from a read position of its own, which the compiler keeps
// in a register: the input's own position, being memory that any byte of output written might
// overwrite, would be read back after every store. While a cursor lives nothing else may read
// from its input unless the cursor has handed its position over first (hand_over) and takes
// the position and the window back afterwards (take_back). It hands its position back when it
// goes out of scope.
class window_cursor {
 public:
  explicit window_cursor(byte_input& in)
      : in_(in), pos_(in.buffer_ + in.pos_), end_(in.buffer_ + in.window_end_) {}
  window_cursor(const window_cursor&) = delete;
  window_cursor& operator=(const window_cursor&) = delete;
  ~window_cursor() { hand_over(); }

  bool has_byte() const { return pos_ < end_; }
  std::uint8_t take() { return *pos_++; }
  // True when the window holds `n` bytes more, which take() may then take without has_byte().
  // The window's end may stand before the position (a byte was read past a track's end), so
  // the two are compared as signed.
  bool holds(std::size_t n) const { return end_ - pos_ >= static_cast<std::ptrdiff_t>(n); }

  byte_input& input() { return in_; }
  void hand_over() { in_.pos_ = static_cast<std::size_t>(pos_ - in_.buffer_); }
  void take_back() {
    pos_ = in_.buffer_ + in_.pos_;
    end_ = in_.buffer_ + in_.window_end_;
  }

 private:
  byte_input& in_;
  const std::uint8_t* pos_;
  const std::uint8_t* end_;
};

}  // namespace seqlist
