#include "strict/track_reader.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "strict/chunk_search.h"
#include "strict/clean_reading.h"
#include "strict/exclusive_checksum.h"
#include "strict/message_text.h"
#include "strict/meta_sizes.h"
#include "strict/system_messages.h"

namespace seqlist::strict {

namespace {

constexpr std::uint32_t largest_delta = 0x0FFFFFFF;  // what four bytes of a delta time hold

// The bytes a length is kept in: those it took, where they are no more than a variable-length
// quantity's four; else none, for the fewest.
std::uint8_t kept_length_bytes(std::int64_t length_bytes) {
  return static_cast<std::uint8_t>(length_bytes <= 4 ? length_bytes : 0);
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

// An event ready to hand out, with the bytes its data point into.
struct ready_event {
  event e;
  std::vector<std::uint8_t> bytes;
};

// An exclusive message whose F0 event lacks its closing F7, held while continuation packets may
// follow.
struct open_message {
  bool open = false;
  event e;  // its place, time and forms; the data are `bytes`
  std::vector<std::uint8_t> bytes;
};

// Where a run of program changes held back started, and what reading had reached before it.
struct program_run {
  std::int64_t offset = 0;
  std::uint8_t running_before = 0;
  std::uint8_t written_status = 0;
  std::uint64_t tick = 0;
};

// An end of track, held until the track ends or an event follows it.
struct held_end {
  bool held = false;
  event e;
};

}  // namespace

class track_reading {
 public:
  track_reading(const std::uint8_t* file, const track_span& span, finding_sink* findings,
                bool plain_events, escape_packets escapes)
      : file_(file),
        span_(span),
        at_(span.begin),
        findings_(findings),
        plain_events_(plain_events),
        escapes_(escapes) {}

  bool next(event& e) {
    if (plain_events_ && read_plain_event(e)) return true;
    while (ready_count_ == held_count_) {
      if (finished_) return false;
      if (at_end()) {
        finish();
      } else {
        read_event();
      }
    }
    ready_event& r = ready_[ready_first_];
    ready_first_ = (ready_first_ + 1) % ready_.size();
    --ready_count_;
    e = r.e;
    e.data = r.bytes.data();
    return true;
  }

  std::size_t plain_run(const std::uint8_t*& bytes, std::int64_t& note_ons);
  bool read_plain_event(event& e);
  bool plain_events_may_follow() const;
  std::int64_t position() const { return at_; }
  bool read_end_of_track() const { return read_end_; }

 private:
  bool at_end() const { return at_ >= span_.end || (span_.ends_at_end_of_track && end_.held); }

  // A finding at the tick reading has reached, or at `tick` for one about an event read before.
  void report(finding_kind kind, std::int64_t offset, std::string message, std::string action) {
    report_at(tick_, kind, offset, std::move(message), std::move(action));
  }
  void report_at(std::uint64_t tick, finding_kind kind, std::int64_t offset, std::string message,
                 std::string action) {
    if (findings_ == nullptr) return;
    finding f{kind, offset, span_.number, std::move(message), std::move(action)};
    f.tick = static_cast<std::int64_t>(tick);
    findings_->add(std::move(f));
  }

  std::uint8_t next_byte() {
    if (at_ >= span_.end) {
      throw event_cut{};
    }
    return file_[at_++];
  }

  quantity next_quantity() {
    quantity q{0, 0};
    std::uint8_t byte;
    do {
      byte = next_byte();
      // Held far above what four bytes hold, which is all that matters past there.
      q.value = std::min<std::uint64_t>(q.value << 7 | (byte & 0x7F), std::uint64_t{1} << 40);
      ++q.length;
    } while (byte & 0x80);
    return q;
  }

  // The next `n` bytes, which stay in the file; raises event_cut when fewer remain.
  const std::uint8_t* next_bytes(std::uint64_t n) {
    if (static_cast<std::int64_t>(std::min<std::uint64_t>(n, INT64_MAX)) > span_.end - at_) {
      at_ = span_.end;
      throw event_cut{};
    }
    const std::uint8_t* bytes = file_ + at_;
    at_ += static_cast<std::int64_t>(n);
    return bytes;
  }

  void read_event() {
    event_offset_ = at_;
    try {
      read_one_event();
    } catch (const event_cut&) {
      // The data may end where an event would start: then the track is only short.
      if (at_ > event_offset_) {
        report(finding_kind::cut_event, event_offset_,
               span_.file_ends_there ? "event cut short by the end of the file"
                                     : "event cut short by the end of its track",
               "dropped");
      }
      at_ = span_.end;
    }
  }

  void read_one_event() {
    running_before_ = last_channel_;
    quantity delta = next_quantity();
    tick_ += delta.value;
    std::uint32_t time = held_delta(delta.value, false);
    if (time == delta.value && delta.length > 4) report_long_delta(delta.length);
    if (time != delta.value || delta.length > 4) delta.length = 0;
    std::uint8_t status = next_byte();
    if (status == 0xFF) return read_meta(time, delta.length);
    if (status == 0xF0 || status == 0xF7) return read_exclusive(status, time, delta.length);
    if (status > 0xF0) return drop_system_message(status, time);
    if (status >= 0x80) return read_channel(status, next_byte(), false, time, delta.length);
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
  // message held open is handed out. Returns the delta time to write: the event's own plus those
  // of the events dropped before it.
  std::uint64_t keep_event(std::uint32_t delta) {
    if (!end_.held && !message_.open && carried_ == 0) return delta;
    if (end_.held) {
      end_.held = false;
      report_at(end_.e.tick, finding_kind::end_of_track, end_.e.offset,
                "end of track with events after it", "dropped; the events are kept");
      carried_ += end_.e.delta;
    }
    if (message_.open) hand_out_open_message();
    std::uint64_t total = carried_ + delta;
    carried_ = 0;
    return total;
  }

  // The event at event_offset_, kept with `total` as its delta time: its own `own` in
  // `length` bytes when that is all, so that a standard file keeps its bytes, else the fewest.
  event kept_event(std::uint8_t status, std::uint64_t total, std::uint32_t own,
                   std::int64_t length) {
    event e;
    e.offset = event_offset_;
    e.tick = tick_;
    e.status = status;
    e.delta = held_delta(total, true);
    e.delta_bytes = static_cast<std::uint8_t>(e.delta == total && total == own ? length : 0);
    return e;
  }

  // Queues the event with a copy of its data, and hands out those held before it. An event
  // handed out keeps its data until the call after the one that handed it out; one call queues
  // two events at most, beside the program changes held: the slots past those are never
  // overwritten too soon.
  void hand_out(const event& e, const std::uint8_t* data, std::size_t size) {
    held_count_ = 0;
    queue(e, data, size);
  }
  void queue(const event& e, const std::uint8_t* data, std::size_t size) {
    ready_event& r = ready_[(ready_first_ + ready_count_) % ready_.size()];
    ++ready_count_;
    r.e = e;
    r.e.size = size;
    r.bytes.assign(data, data + size);
  }

  // A program change whose status is written starts a run that is held back: more program
  // changes of its status by running status, as no sequencer writes them, are data read out of
  // step, as after a data byte damaged into a program change's status. The run is then dropped,
  // and reading picks up again after its status byte. Any other event hands the run out.
  // False when the run was dropped.
  bool hand_out_program(const event& e, std::uint8_t program) {
    if (!e.running) {
      hand_out(e, &program, 1);
      held_count_ = 1;
      run_ = program_run{event_offset_, running_before_, written_status_, tick_};
      return true;
    }
    if (held_count_ == 0) {
      hand_out(e, &program, 1);
      return true;
    }
    queue(e, &program, 1);
    if (++held_count_ <= std::size_t{1} + most_running_programs) return true;
    ready_count_ -= held_count_;
    held_count_ = 0;
    written_status_ = run_.written_status;
    tick_ = run_.tick;
    event_offset_ = run_.offset;
    running_before_ = run_.running_before;
    drop_out_of_step("program change " + hex2(e.status) + " continued by running status", true);
    return false;
  }

  void drop(std::uint32_t delta) { carried_ += delta; }

  // After a departure at event_offset_: true when the events after it do not read cleanly
  // either, so that the track reads out of step from there. Then every byte up to where events
  // read cleanly again is dropped, with one finding, and reading goes on there; else the caller
  // deals with the departure as it stands.
  bool reads_out_of_step(const std::string& what) {
    if (reads_cleanly(file_, at_, span_.end, last_channel_)) return false;
    drop_out_of_step(what);
    return true;
  }

  // Drops the stretch read out of step from event_offset_ on, up to where events read cleanly
  // again, with one finding, and goes on reading there. Where the stretch is a data byte damaged
  // into a status (`resumes_running`), reading is best picked up under the running status before
  // it; elsewhere, resuming under it keeps the data out of step as often as not.
  void drop_out_of_step(const std::string& what, bool resumes_running = false) {
    point_in_step resumes_at =
        next_point_in_step(file_, event_offset_, span_.end, resumes_running ? running_before_ : 0);
    std::int64_t resumes = resumes_at.at;
    report(finding_kind::out_of_step, event_offset_,
           what + ": the track reads out of step for " + count_of(resumes - event_offset_, "byte"),
           resumes < span_.end ? "dropped up to offset " + std::to_string(resumes) +
                                     ", where events read cleanly again"
                               : "dropped up to the track's end");
    at_ = resumes;
    last_channel_ = resumes_at.running;
  }

  void drop_stray_byte(std::uint8_t byte, std::uint32_t delta) {
    std::string what = "data byte " + hex2(byte) + " where a status byte is due";
    if (reads_out_of_step(what)) return;
    report(finding_kind::no_status, event_offset_, what + ", with no running status",
           "dropped; its delta time goes to the next event");
    drop(delta);
  }

  // A system message inside a track is dropped with its data; an undefined status (F4, F9 or
  // FD) may also be where the track reads out of step.
  void drop_system_message(std::uint8_t status, std::uint32_t delta) {
    int data = system_data_bytes(status);
    for (int i = 0; i < data; ++i) next_byte();
    std::string what = "system message " + hex2(status) + " inside a track";
    if (data < 0 && reads_out_of_step(what)) return;
    report(finding_kind::system_message, event_offset_, what,
           data <= 0 ? "dropped" : "dropped with its data");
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
    std::int64_t first_at = at_ - 1;
    bool two = holds_two_data_bytes(status);
    std::uint8_t second = two ? next_byte() : 0;
    last_channel_ = status;
    if ((first | second) >= 0x80 &&
        reads_out_of_step("data byte " + hex2(first >= 0x80 ? first : second) +
                          " in a channel message")) {
      return;
    }
    std::uint8_t data[2] = {data_byte(first, first_at), 0};
    if (two) data[1] = data_byte(second, first_at + 1);
    std::uint64_t total = keep_event(delta);
    event e = kept_event(status, total, delta, delta_length);
    e.running = running && written_status_ == status;
    if (running && !e.running) {
      report(finding_kind::running_status, event_offset_,
             "running status " + hex2(status) + " continued after a meta or exclusive event",
             "status written out");
    }
    if ((status & 0xF0) != 0xC0) {
      hand_out(e, data, two ? 2 : 1);
    } else if (!hand_out_program(e, data[0])) {
      return;
    }
    written_status_ = status;
  }

  void read_meta(std::uint32_t delta, std::int64_t delta_length) {
    std::uint8_t type = next_byte();
    quantity length = next_quantity();
    const std::uint8_t* data = next_bytes(length.value);
    auto size = static_cast<std::size_t>(length.value);
    if (type == end_of_track_type) return hold_end_of_track(delta, delta_length, size);
    std::size_t fixed = fixed_meta_size(type, size);
    if (fixed != size && !fits_its_size(type, size, fixed)) return drop(delta);
    meta_.assign(data, data + std::min(size, fixed));
    if (type == key_signature_type) repair_key_signature();
    if (type == time_signature_type && !repair_time_signature()) return drop(delta);
    std::uint64_t total = keep_event(delta);
    event e = kept_event(meta_status, total, delta, delta_length);
    e.type = type;
    // Cut to its size, its length goes in the fewest bytes.
    e.length_bytes = fixed == size ? kept_length_bytes(length.length) : 0;
    hand_out(e, meta_.data(), meta_.size());
    written_status_ = 0;
  }

  // A meta event of a fixed size holds `fixed` bytes: the bytes past it are dropped; false
  // when it holds fewer, and the event is to be dropped.
  bool fits_its_size(std::uint8_t type, std::size_t size, std::size_t fixed) {
    bool fewer = size < fixed;
    report(finding_kind::meta_length, event_offset_,
           "meta event " + hex2(type) + " with " + std::to_string(size) + " data bytes, not " +
               std::to_string(fixed),
           fewer ? "dropped; its delta time goes to the next event"
                 : "the bytes past " + std::to_string(fixed) + " dropped");
    return !fewer;
  }

  void repair_key_signature() {
    auto sharps = static_cast<std::int8_t>(meta_[0]);
    if (sharps < -7 || sharps > 7) {
      report(finding_kind::key_signature, event_offset_,
             "key signature with " + std::to_string(sharps) + " sharps",
             sharps < 0 ? "clamped to -7" : "clamped to 7");
      meta_[0] = static_cast<std::uint8_t>(sharps < 0 ? -7 : 7);
    }
    if (meta_[1] > 1) {
      report(finding_kind::key_signature, event_offset_,
             "key signature with mode " + std::to_string(meta_[1]), "mode written as 0 (major)");
      meta_[1] = 0;
    }
  }

  // A time signature no reader takes: a numerator of 0, or a denominator past 2^6 (a 64th
  // note). False when it is to be dropped.
  bool repair_time_signature() {
    if (meta_[0] != 0 && meta_[1] <= largest_denominator_power) return true;
    report(finding_kind::time_signature, event_offset_,
           "time signature " + std::to_string(meta_[0]) + "/2^" + std::to_string(meta_[1]) +
               (meta_[0] == 0 ? ", with no beats" : ", a note shorter than a 64th"),
           "dropped; its delta time goes to the next event");
    return false;
  }

  void hold_end_of_track(std::uint32_t delta, std::int64_t delta_length, std::size_t size) {
    if (size != 0) {
      report(finding_kind::end_of_track, event_offset_,
             "end of track with " + std::to_string(size) + " data bytes", "written with none");
    }
    std::uint64_t total = keep_event(delta);
    read_end_ = true;
    end_.held = true;
    end_.e = kept_event(meta_status, total, delta, delta_length);
    end_.e.type = end_of_track_type;
    skip_padding();
  }

  // Zero bytes that pad the track after its end, inside its declared length, are no events: one
  // finding for them all. Where the data decide the track's end, they lie after it.
  void skip_padding() {
    if (span_.ends_at_end_of_track) return;
    std::int64_t zeros = at_ + zero_run(file_, at_, span_.end);
    if (zeros == at_ || zeros != span_.end) return;
    report(finding_kind::track_length, at_,
           count_of(zeros - at_, "zero byte") + " pad the track after its end", "dropped");
    at_ = zeros;
  }

  void clamp_exclusive_data(std::vector<std::uint8_t>& bytes, std::int64_t data_at) {
    std::size_t last = bytes.size() - (ends_message(bytes) ? 1 : 0);
    for (std::size_t i = 0; i < last; ++i) {
      bytes[i] = data_byte(bytes[i], data_at + static_cast<std::int64_t>(i));
    }
  }

  void read_exclusive(std::uint8_t status, std::uint32_t delta, std::int64_t delta_length) {
    quantity length = next_quantity();
    const std::uint8_t* data = next_bytes(length.value);
    std::int64_t data_at = at_ - static_cast<std::int64_t>(length.value);
    packet_.assign(data, data + length.value);
    if (status == 0xF7) return read_packet(delta, delta_length, data_at);
    clamp_exclusive_data(packet_, data_at);
    std::uint64_t total = keep_event(delta);
    message_.open = true;
    message_.e = kept_event(0xF0, total, delta, delta_length);
    message_.e.length_bytes = kept_length_bytes(length.length);
    message_.bytes.swap(packet_);
    if (ends_message(message_.bytes)) hand_out_open_message();
  }

  void read_packet(std::uint32_t delta, std::int64_t delta_length, std::int64_t data_at) {
    if (!message_.open) {
      report(finding_kind::exclusive_packet, event_offset_,
             "F7 packet that continues no exclusive message", "dropped");
      if (escapes_ == escape_packets::kept) return hand_out_escape(delta, delta_length);
      return drop(delta);
    }
    drop(delta);
    report(finding_kind::exclusive_packet, event_offset_,
           "F7 packet continuing the exclusive message before it", "merged into it");
    clamp_exclusive_data(packet_, data_at);
    message_.e.length_bytes = 0;
    message_.bytes.insert(message_.bytes.end(), packet_.begin(), packet_.end());
    if (ends_message(message_.bytes)) hand_out_open_message();
  }

  // An escape packet kept: its bytes as they stand, to be sent as they are.
  void hand_out_escape(std::uint32_t delta, std::int64_t delta_length) {
    std::uint64_t total = keep_event(delta);
    hand_out(kept_event(0xF7, total, delta, delta_length), packet_.data(), packet_.size());
    written_status_ = 0;
  }

  void hand_out_open_message() {
    message_.open = false;
    int wrong = fix_roland_checksum(message_.bytes);
    if (wrong >= 0) {
      int right = message_.bytes[message_.bytes.size() - 2];
      report_at(message_.e.tick, finding_kind::roland_checksum, message_.e.offset,
                "Roland checksum " + hex2(wrong) + ", not " + hex2(right),
                "written as " + hex2(right));
    }
    hand_out(message_.e, message_.bytes.data(), message_.bytes.size());
    written_status_ = 0;
  }

  // Hands out the track's one end: the one held, or one added.
  void finish() {
    finished_ = true;
    if (message_.open) hand_out_open_message();
    if (!end_.held) {
      report(finding_kind::end_of_track, at_, "track without an end-of-track event", "added");
      event_offset_ = at_;
      end_.e = kept_event(meta_status, carried_, 0, 0);
      end_.e.type = end_of_track_type;
    }
    end_.held = false;
    hand_out(end_.e, nullptr, 0);
  }

  const std::uint8_t* file_;
  track_span span_;
  std::int64_t at_;
  finding_sink* findings_;
  bool plain_events_;
  escape_packets escapes_;
  std::int64_t event_offset_ = 0;
  std::uint64_t tick_ = 0;
  std::uint8_t last_channel_ = 0;    // the last channel status read, for running status
  std::uint8_t running_before_ = 0;  // the running status in force before the event being read
  std::uint8_t written_status_ = 0;  // the status the kept events leave running, else 0
  std::uint64_t carried_ = 0;        // delta times of dropped events, for the next one kept
  bool read_end_ = false;
  bool finished_ = false;
  held_end end_;
  open_message message_;
  std::vector<std::uint8_t> meta_;
  std::vector<std::uint8_t> packet_;
  std::array<ready_event, 8> ready_;
  std::size_t ready_first_ = 0;
  std::size_t ready_count_ = 0;
  std::size_t held_count_ = 0;  // the last of the queued events, a run of program changes held
  program_run run_;
};

// Most events of a file: a delta time of one or two bytes and a channel message whose data
// bytes lie below 0x80, with nothing held or carried before it, read straight from the file's
// bytes. Program changes take the general reading, which holds their runs.
bool track_reading::plain_events_may_follow() const {
  constexpr std::int64_t widest_event = 8;  // each event read has this many bytes in view
  return ready_count_ == 0 && !end_.held && !message_.open && carried_ == 0 && !finished_ &&
         span_.end - at_ >= widest_event;
}

namespace {

// The plain event at `p`, under the running status `running` (0 where none may be continued):
// its size, the offset of its data and its status; false where another event stands there.
struct plain_event {
  std::size_t size;
  std::size_t data_at;
  std::uint8_t status;
};
inline bool read_plain(const std::uint8_t* p, std::uint8_t running, plain_event& out) {
  std::size_t at = p[0] < 0x80 ? 1 : p[1] < 0x80 ? 2 : 0;  // after the delta time
  if (at == 0) return false;
  std::uint8_t status = p[at];
  if (status >= 0x80 && status < 0xF0) {
    ++at;
  } else if (status < 0x80 && running != 0) {
    status = running;
  } else {
    return false;
  }
  bool two = holds_two_data_bytes(status);
  if ((status & 0xF0) == 0xC0 || p[at] >= 0x80 || (two && p[at + 1] >= 0x80)) return false;
  out = {at + (two ? 2 : 1), at, status};
  return true;
}

// The delta time of a plain event, and how many bytes it takes.
inline std::uint32_t plain_delta(const std::uint8_t* p) {
  return p[0] < 0x80 ? p[0] : ((p[0] & 0x7Fu) << 7 | p[1]);
}
inline std::uint8_t plain_delta_bytes(const std::uint8_t* p) {
  return p[0] < 0x80 ? 1 : 2;
}

}  // namespace

// A run of plain events is handed out as its bytes stand, read with the state in locals; 0 when
// none comes next, and the event there is left unread.
std::size_t track_reading::plain_run(const std::uint8_t*& bytes, std::int64_t& note_ons) {
  if (!plain_events_may_follow()) return 0;
  const std::uint8_t* start = file_ + at_;
  const std::uint8_t* p = start;
  const std::uint8_t* last = file_ + (span_.end - 8);
  std::uint8_t running = written_status_ == last_channel_ ? last_channel_ : 0;
  std::uint64_t tick = tick_;
  plain_event e;
  while (p <= last && read_plain(p, running, e)) {
    tick += plain_delta(p);
    note_ons += (e.status & 0xF0) == 0x90 && p[e.size - 1] != 0;
    p += e.size;
    running = e.status;
  }
  auto copied = static_cast<std::size_t>(p - start);
  if (copied == 0) return 0;
  bytes = start;
  at_ += static_cast<std::int64_t>(copied);
  tick_ = tick;
  last_channel_ = written_status_ = running;
  return copied;
}

// One plain event, whose data point into the file's bytes: false, and nothing read, where
// another event comes next or something is held.
bool track_reading::read_plain_event(event& e) {
  if (!plain_events_may_follow()) return false;
  const std::uint8_t* p = file_ + at_;
  plain_event plain;
  if (!read_plain(p, written_status_ == last_channel_ ? last_channel_ : 0, plain)) return false;
  e = event{};
  e.delta = plain_delta(p);
  e.delta_bytes = plain_delta_bytes(p);
  tick_ += e.delta;
  e.offset = at_;
  e.tick = tick_;
  e.status = plain.status;
  e.data = p + plain.data_at;
  e.size = plain.size - plain.data_at;
  e.running = p[plain.data_at - 1] < 0x80;
  at_ += static_cast<std::int64_t>(plain.size);
  last_channel_ = written_status_ = plain.status;
  return true;
}

track_reader::track_reader(const std::uint8_t* file, const track_span& span, finding_sink* findings,
                           bool plain_events, escape_packets escapes)
    : reading_(std::make_unique<track_reading>(file, span, findings, plain_events, escapes)) {}
track_reader::~track_reader() = default;
track_reader::track_reader(track_reader&&) noexcept = default;

bool track_reader::next(event& e) {
  return reading_->next(e);
}
std::size_t track_reader::plain_run(const std::uint8_t*& bytes, std::int64_t& note_ons) {
  return reading_->plain_run(bytes, note_ons);
}
std::int64_t track_reader::position() const {
  return reading_->position();
}
bool track_reader::read_end_of_track() const {
  return reading_->read_end_of_track();
}

}  // namespace seqlist::strict
