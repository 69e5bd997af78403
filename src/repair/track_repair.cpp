#include "repair/track_repair.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "repair/exclusive_repair.h"
#include "repair/message_text.h"
#include "writer/midi_fields.h"

namespace seqlist::repair {
namespace {

constexpr std::uint32_t largest_delta = 0x0FFFFFFF;  // what four bytes of a delta time hold
constexpr int end_of_track_type = 0x2F;
constexpr int key_signature_type = 0x59;

// The size of a meta event of `type` that readers take byte by byte, for one that holds
// `held` bytes: `held` itself for the types of any size.
std::size_t fixed_meta_size(std::uint8_t type, std::size_t held) {
  switch (type) {
    case 0x00:  // sequence number: none (the track's place) or two bytes
      return held == 0 ? 0 : 2;
    case 0x20:  // channel prefix
    case 0x21:  // port
      return 1;
    case 0x51:  // tempo
      return 3;
    case 0x54:  // SMPTE offset
      return 5;
    case 0x58:  // time signature
      return 4;
    case key_signature_type:
      return 2;
    default:
      return held;
  }
}

// A channel message holds two data bytes, but a program change or channel pressure one.
bool holds_two_data_bytes(std::uint8_t status) {
  return (status & 0xE0) != 0xC0;
}

// An event cut short by the end of its track or of the file.
struct event_cut {};

// A variable-length quantity as read: its value (held far above what four bytes hold) and how
// many bytes it took.
struct quantity {
  std::uint64_t value;
  std::int64_t length;
};

// The track's bytes: those of the file up to the end of its declared length.
class track_bytes {
 public:
  track_bytes(counted_input& in, const track_place& track)
      : in_(in), end_(in.offset() + track.declared) {}

  std::int64_t offset() const { return in_.offset(); }
  bool at_end() const { return in_.offset() >= end_ || file_ended_; }
  // The track's bytes buffered ahead, `n` of them; take() passes over them.
  const std::uint8_t* view(std::size_t& n) const { return in_.view(end_, n); }
  void take(std::size_t n) { in_.take(n); }
  // The next byte of the track; raises event_cut past its end.
  std::uint8_t next() {
    int byte = in_.offset() < end_ ? in_.get() : -1;
    if (byte < 0) {
      file_ended_ = file_ended_ || in_.offset() < end_;
      throw event_cut{};
    }
    return static_cast<std::uint8_t>(byte);
  }
  quantity next_quantity() {
    quantity q{0, 0};
    std::uint8_t byte;
    do {
      byte = next();
      // Held far above what four bytes hold, which is all that matters past there.
      q.value = std::min<std::uint64_t>(q.value << 7 | (byte & 0x7F), std::uint64_t{1} << 40);
      ++q.length;
    } while (byte & 0x80);
    return q;
  }
  // The next `n` bytes into `bytes`; raises event_cut when fewer remain. The bytes are read a
  // block at a time, so that a length that runs past the end of the file takes no more memory
  // than the file holds.
  void next_bytes(std::uint64_t n, std::vector<std::uint8_t>& bytes) {
    constexpr std::int64_t block = 1 << 16;
    bytes.clear();
    if (static_cast<std::int64_t>(n) > end_ - in_.offset()) {
      in_.skip(end_ - in_.offset());
      file_ended_ = in_.offset() < end_;
      throw event_cut{};
    }
    for (auto left = static_cast<std::int64_t>(n); left > 0;) {
      std::size_t had = bytes.size();
      std::int64_t want = left < block ? left : block;
      bytes.resize(had + static_cast<std::size_t>(want));
      std::int64_t got = in_.read(bytes.data() + had, want);
      if (got < want) {
        file_ended_ = true;
        throw event_cut{};
      }
      left -= got;
    }
  }
  // True when the file ended before the track's declared length.
  bool file_ended() const { return file_ended_; }

 private:
  counted_input& in_;
  std::int64_t end_;
  bool file_ended_ = false;
};

// An exclusive message whose F0 event lacks its closing F7, held while continuation packets may
// follow.
struct open_message {
  bool open = false;
  std::int64_t offset = 0;
  std::uint32_t delta = 0;
  std::int64_t delta_bytes = 0;   // how many bytes its delta time took, where kept
  std::int64_t length_bytes = 0;  // how many its length took, where kept
  std::vector<std::uint8_t> bytes;
};

class track_repairer {
 public:
  track_repairer(counted_input& in, const track_place& track, writer::midi_writer& out,
                 finding_sink& changes, bool copy_runs)
      : track_(track), bytes_(in, track), out_(out), changes_(changes), copy_runs_(copy_runs) {}

  void run() {
    try {
      while (!bytes_.at_end()) {
        if (!copy_runs_ || !copy_plain_channel_events()) read_event();
      }
    } catch (const event_cut&) {
      // The file may end where an event would start: then the track is only short.
      if (bytes_.offset() > event_offset_) report_cut_event();
    }
    if (bytes_.file_ended()) report_short_track();
    finish();
  }

 private:
  void report_cut_event() {
    report(finding_kind::cut_event, event_offset_,
           bytes_.file_ended() ? "event cut short by the end of the file"
                               : "event cut short by the end of its track",
           "dropped");
  }

  void report(finding_kind kind, std::int64_t offset, std::string message, std::string action) {
    changes_.add(finding{kind, offset, track_.number, std::move(message), std::move(action)});
  }

  void report_short_track() {
    std::int64_t held = bytes_.offset() - (track_.offset + 8);
    report(finding_kind::track_length, track_.offset,
           "declares " + std::to_string(track_.declared) + " bytes, holds " + std::to_string(held),
           "length computed");
  }

  // Most events of a file: a delta time of one or two bytes and a channel message whose data
  // bytes lie below 0x80, with nothing held or carried before it. A run of such events is
  // written as its bytes stand, read straight from the input's buffer with the state in locals;
  // false when none comes next, and the event there is left unread.
  bool copy_plain_channel_events() {
    std::size_t n;
    const std::uint8_t* start = bytes_.view(n);
    if (n < 8 || held_end_ || message_.open || carried_ != 0) return false;
    const std::uint8_t* p = start;
    const std::uint8_t* last = start + (n - 8);  // each event read has eight bytes in view
    std::uint8_t running = last_channel_;
    bool continues = running != 0 && written_status_ == running;
    while (p <= last) {
      std::size_t at = p[0] < 0x80 ? 1 : p[1] < 0x80 ? 2 : 0;  // after the delta time
      if (at == 0) break;
      std::uint8_t status = p[at];
      if (status >= 0x80) {
        if (status >= 0xF0) break;
        ++at;
      } else if (continues) {
        status = running;
      } else {
        break;
      }
      bool two = holds_two_data_bytes(status);
      if (p[at] >= 0x80 || (two && p[at + 1] >= 0x80)) break;
      p += at + (two ? 2 : 1);
      running = status;
      continues = true;
    }
    auto copied = static_cast<std::size_t>(p - start);
    if (copied == 0) return false;
    out_.put(start, copied);
    bytes_.take(copied);
    last_channel_ = written_status_ = running;
    return true;
  }

  void read_event() {
    event_offset_ = bytes_.offset();
    quantity delta = bytes_.next_quantity();
    std::uint32_t time = held_delta(delta.value, false);
    if (time == delta.value && delta.length > 4) report_long_delta(delta.length);
    if (time != delta.value || delta.length > 4) delta.length = 0;
    std::uint8_t status = bytes_.next();
    if (status == 0xFF) return read_meta(time, delta.length);
    if (status == 0xF0 || status == 0xF7) return read_exclusive(status, time, delta.length);
    if (status > 0xF0) return drop_system_message(status, time);
    if (status >= 0x80) return read_channel(status, bytes_.next(), false, time, delta.length);
    if (last_channel_ == 0) return drop_stray_byte(status, time);
    read_channel(last_channel_, status, true, time, delta.length);
  }

  [[gnu::noinline]] void report_long_delta(std::int64_t length) {
    report(finding_kind::delta_time, event_offset_,
           "delta time written in " + std::to_string(length) + " bytes, more than four",
           "written in the fewest");
  }

  // A delta time held to what four bytes hold: the event's own, or a kept event's with those of
  // the events dropped before it (`summed`).
  std::uint32_t held_delta(std::uint64_t value, bool summed) {
    if (value <= largest_delta) return static_cast<std::uint32_t>(value);
    return clamp_delta(value, summed);
  }
  [[gnu::noinline]] std::uint32_t clamp_delta(std::uint64_t value, bool summed) {
    report(finding_kind::delta_time, event_offset_,
           "delta time " + std::to_string(value) +
               (summed ? " with those of the dropped events before it" : "") +
               " is more than four bytes hold",
           "clamped to " + std::to_string(largest_delta));
    return largest_delta;
  }

  // Before an event that is kept: an end of track held before it is dropped, and an exclusive
  // message held open is written. Returns the delta time to write: the event's own plus those
  // of the events dropped before it.
  std::uint64_t keep_event(std::uint32_t delta) {
    if (!held_end_ && !message_.open && carried_ == 0) return delta;
    if (held_end_) {
      held_end_ = false;
      report(finding_kind::end_of_track, held_end_offset_, "end of track with events after it",
             "dropped; the events are kept");
      carried_ += held_end_delta_;
    }
    if (message_.open) write_open_message();
    std::uint64_t total = carried_ + delta;
    carried_ = 0;
    return total;
  }

  // The delta time of a kept event, in `length` bytes when it is the file's own (so that a
  // standard file keeps its bytes), else in the fewest.
  void put_delta(std::uint64_t total, std::uint32_t own, std::int64_t length) {
    std::uint32_t value = held_delta(total, true);
    writer::put_variable_length(out_, value, value == total && total == own ? length : 0);
  }

  void drop(std::uint32_t delta) { carried_ += delta; }

  void drop_stray_byte(std::uint8_t byte, std::uint32_t delta) {
    report(finding_kind::no_status, event_offset_,
           "data byte " + hex2(byte) + " where a status byte is due, with no running status",
           "dropped; its delta time goes to the next event");
    drop(delta);
  }

  void drop_system_message(std::uint8_t status, std::uint32_t delta) {
    int data = status == 0xF2 ? 2 : (status == 0xF1 || status == 0xF3 || status == 0xF5) ? 1 : 0;
    report(finding_kind::system_message, event_offset_,
           "system message " + hex2(status) + " inside a track",
           data == 0 ? "dropped" : "dropped with its data");
    for (int i = 0; i < data; ++i) bytes_.next();
    drop(delta);
  }

  std::uint8_t data_byte(std::uint8_t byte, std::int64_t offset) {
    return byte < 0x80 ? byte : clamp_data_byte(byte, offset);
  }
  [[gnu::noinline]] std::uint8_t clamp_data_byte(std::uint8_t byte, std::int64_t offset) {
    report(finding_kind::data_byte, offset, "data byte " + hex2(byte) + " of 0x80 or more",
           "clamped to 7F");
    return 0x7F;
  }

  void read_channel(std::uint8_t status, std::uint8_t first, bool running, std::uint32_t delta,
                    std::int64_t delta_length) {
    std::int64_t first_at = bytes_.offset() - 1;
    bool two = holds_two_data_bytes(status);
    std::uint8_t second = two ? bytes_.next() : 0;
    last_channel_ = status;
    std::uint8_t data[2] = {data_byte(first, first_at), 0};
    if (two) data[1] = data_byte(second, first_at + 1);
    std::uint64_t total = keep_event(delta);
    put_delta(total, delta, delta_length);
    if (!running || written_status_ != status) {
      if (running) {
        report(finding_kind::running_status, event_offset_,
               "running status " + hex2(status) + " continued after a meta or exclusive event",
               "status written out");
      }
      out_.put(status);
    }
    out_.put(data, two ? 2 : 1);
    written_status_ = status;
  }

  void read_meta(std::uint32_t delta, std::int64_t delta_length) {
    std::uint8_t type = bytes_.next();
    quantity length = bytes_.next_quantity();
    bytes_.next_bytes(length.value, data_);
    if (type == end_of_track_type) return hold_end_of_track(delta, delta_length);
    if (!fits_its_size(type)) return drop(delta);
    if (type == key_signature_type) repair_key_signature();
    std::uint64_t total = keep_event(delta);
    put_delta(total, delta, delta_length);
    out_.put(0xFF);
    out_.put(type);
    bool kept = data_.size() == length.value;  // else cut to its size: its length in the fewest
    writer::put_variable_length(out_, static_cast<std::uint32_t>(data_.size()),
                                kept ? length.length : 0);
    out_.put(data_.data(), data_.size());
    written_status_ = 0;
  }

  // A meta event of a fixed size holds that many bytes: the bytes past it are dropped; false
  // when it holds fewer, and the event is to be dropped.
  bool fits_its_size(std::uint8_t type) {
    std::size_t size = fixed_meta_size(type, data_.size());
    if (data_.size() == size) return true;
    bool fewer = data_.size() < size;
    report(finding_kind::meta_length, event_offset_,
           "meta event " + hex2(type) + " with " + std::to_string(data_.size()) +
               " data bytes, not " + std::to_string(size),
           fewer ? "dropped; its delta time goes to the next event"
                 : "the bytes past " + std::to_string(size) + " dropped");
    if (fewer) return false;
    data_.resize(size);
    return true;
  }

  void repair_key_signature() {
    auto sharps = static_cast<std::int8_t>(data_[0]);
    if (sharps < -7 || sharps > 7) {
      report(finding_kind::key_signature, event_offset_,
             "key signature with " + std::to_string(sharps) + " sharps",
             sharps < 0 ? "clamped to -7" : "clamped to 7");
      data_[0] = static_cast<std::uint8_t>(sharps < 0 ? -7 : 7);
    }
    if (data_[1] > 1) {
      report(finding_kind::key_signature, event_offset_,
             "key signature with mode " + std::to_string(data_[1]), "mode written as 0 (major)");
      data_[1] = 0;
    }
  }

  void hold_end_of_track(std::uint32_t delta, std::int64_t delta_length) {
    if (!data_.empty()) {
      report(finding_kind::end_of_track, event_offset_,
             "end of track with " + std::to_string(data_.size()) + " data bytes",
             "written with none");
    }
    std::uint64_t total = keep_event(delta);
    held_end_ = true;
    held_end_offset_ = event_offset_;
    held_end_delta_ = total;
    held_end_length_ = total == delta ? delta_length : 0;
  }

  void clamp_exclusive_data(std::vector<std::uint8_t>& bytes, std::int64_t data_at) {
    std::size_t last = bytes.size() - (ends_message(bytes) ? 1 : 0);
    for (std::size_t i = 0; i < last; ++i) {
      bytes[i] = data_byte(bytes[i], data_at + static_cast<std::int64_t>(i));
    }
  }

  void read_exclusive(std::uint8_t status, std::uint32_t delta, std::int64_t delta_length) {
    quantity length = bytes_.next_quantity();
    bytes_.next_bytes(length.value, data_);
    if (status == 0xF7) return read_packet(delta);
    clamp_exclusive_data(data_, bytes_.offset() - static_cast<std::int64_t>(data_.size()));
    std::uint64_t total = keep_event(delta);
    message_.open = true;
    message_.offset = event_offset_;
    message_.delta = held_delta(total, true);
    message_.delta_bytes = message_.delta == delta ? delta_length : 0;
    message_.length_bytes = length.length;
    message_.bytes.swap(data_);
    if (ends_message(message_.bytes)) write_open_message();
  }

  void read_packet(std::uint32_t delta) {
    drop(delta);
    if (!message_.open) {
      report(finding_kind::exclusive_packet, event_offset_,
             "F7 packet that continues no exclusive message", "dropped");
      return;
    }
    report(finding_kind::exclusive_packet, event_offset_,
           "F7 packet continuing the exclusive message before it", "merged into it");
    clamp_exclusive_data(data_, bytes_.offset() - static_cast<std::int64_t>(data_.size()));
    message_.length_bytes = 0;
    message_.bytes.insert(message_.bytes.end(), data_.begin(), data_.end());
    if (ends_message(message_.bytes)) write_open_message();
  }

  void write_open_message() {
    message_.open = false;
    int wrong = fix_roland_checksum(message_.bytes);
    if (wrong >= 0) {
      int right = message_.bytes[message_.bytes.size() - 2];
      report(finding_kind::roland_checksum, message_.offset,
             "Roland checksum " + hex2(wrong) + ", not " + hex2(right),
             "written as " + hex2(right));
    }
    writer::put_variable_length(out_, message_.delta, message_.delta_bytes);
    out_.put(0xF0);
    writer::put_variable_length(out_, static_cast<std::uint32_t>(message_.bytes.size()),
                                message_.length_bytes);
    out_.put(message_.bytes.data(), message_.bytes.size());
    written_status_ = 0;
  }

  // Writes the track's one end: the one held, or one added.
  void finish() {
    if (message_.open) write_open_message();
    std::uint64_t delta = carried_;
    std::int64_t length = 0;
    if (held_end_) {
      delta = held_end_delta_;
      length = held_end_length_;
    } else {
      report(finding_kind::end_of_track, bytes_.offset(), "track without an end-of-track event",
             "added");
    }
    std::uint32_t value = held_delta(delta, true);
    writer::put_variable_length(out_, value, value == delta ? length : 0);
    const std::uint8_t end[3] = {0xFF, end_of_track_type, 0};
    out_.put(end, 3);
  }

  const track_place& track_;
  track_bytes bytes_;
  writer::midi_writer& out_;
  finding_sink& changes_;
  bool copy_runs_;
  std::int64_t event_offset_ = 0;
  std::uint8_t last_channel_ = 0;    // the last channel status read, for running status
  std::uint8_t written_status_ = 0;  // the status the written events leave running, else 0
  std::uint64_t carried_ = 0;        // delta times of dropped events, for the next one kept
  bool held_end_ = false;
  std::int64_t held_end_offset_ = 0;
  std::uint64_t held_end_delta_ = 0;
  std::int64_t held_end_length_ = 0;
  open_message message_;
  std::vector<std::uint8_t> data_;
};

}  // namespace

void repair_track(counted_input& in, const track_place& track, writer::midi_writer& out,
                  finding_sink& changes, bool copy_runs) {
  track_repairer(in, track, out, changes, copy_runs).run();
}

}  // namespace seqlist::repair
