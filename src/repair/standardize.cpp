#include "repair/standardize.h"

#include <cstring>
#include <string>
#include <utility>

#include "repair/message_text.h"
#include "repair/track_repair.h"
#include "writer/midi_fields.h"

namespace seqlist::repair {
namespace {

constexpr std::uint16_t default_division = 96;
// Where a RIFF wrapper's data start: after "RIFF", its size, "RMID", "data" and its size.
constexpr std::int64_t riff_data_at = 20;
// What the header's 16-bit count holds; further track chunks are dropped as chunks of no use.
constexpr std::int64_t most_tracks = 0xFFFF;

// What the file's wrapper and header said, and where their fields went in the output.
struct file_layout {
  bool wrapped = false;
  std::uint32_t riff_size = 0;
  std::uint32_t data_size = 0;
  std::int64_t header_offset = 0;
  bool has_header = false;
  bool format_known = false;  // else made up: 0 for one track, 1 for more
  std::uint16_t format = 0;
  std::uint16_t tracks = 0;
  std::uint16_t division = default_division;
  std::int64_t header_fields_at = -1;  // in the output: the header's format field
  std::int64_t midi_end = 0;           // in the input: after the last chunk kept
  bool padded = false;                 // the data were followed by a pad byte
};

class file_repairer {
 public:
  file_repairer(byte_source& source, writer::midi_writer& out, finding_sink& changes,
                standardize_options options)
      : in_(source), out_(out), changes_(changes), options_(options) {}

  void run() {
    std::uint8_t id[4];
    std::int64_t got = in_.read(id, 4);
    if (got == 4 && std::memcmp(id, "RIFF", 4) == 0) got = read_wrapper(id);
    if (got == 4 && std::memcmp(id, "MThd", 4) == 0) {
      read_header();
      got = 0;
    } else {
      report(finding_kind::not_midi, in_.offset() - got, -1, "no header chunk at the start",
             "a header is made");
      write_header();
    }
    read_chunks(id, got);
    finish();
  }

 private:
  void report(finding_kind kind, std::int64_t offset, std::int64_t track, std::string message,
              std::string action) {
    changes_.add(finding{kind, offset, track, std::move(message), std::move(action)});
  }

  // "RIFF" size "RMID", then the sub-chunk ID and size; returns how many bytes of the next ID
  // were read into `id`.
  std::int64_t read_wrapper(std::uint8_t* id) {
    std::uint8_t fields[16] = {};
    in_.read(fields, 16);
    layout_.wrapped = true;
    layout_.riff_size = little_endian32(fields);
    layout_.data_size = little_endian32(fields + 12);
    if (std::memcmp(fields + 4, "RMIDdata", 8) != 0) {
      report(finding_kind::riff_wrapper, 8, -1,
             "RIFF form type \"" + chunk_id_text(fields + 4) + "\" and chunk \"" +
                 chunk_id_text(fields + 8) + "\", not \"RMID\" and \"data\"",
             "written as those");
    }
    out_.put(reinterpret_cast<const std::uint8_t*>("RIFF\0\0\0\0RMIDdata\0\0\0\0"), 20);
    return in_.read(id, 4);
  }

  void read_header() {
    layout_.header_offset = in_.offset() - 4;
    layout_.has_header = true;
    std::uint8_t length_field[4] = {};
    std::int64_t got = in_.read(length_field, 4);
    std::uint32_t length = got == 4 ? big_endian32(length_field) : 0;
    std::uint8_t body[6] = {};
    std::int64_t fields = in_.read(body, length < 6 ? length : 6);
    std::int64_t extra = in_.skip(static_cast<std::int64_t>(length) - fields);
    if (fields < 6) {
      report(finding_kind::header_length, layout_.header_offset, -1,
             got < 4 || fields < length ? "header cut short by the end of the file"
                                        : "header length " + std::to_string(length) + ", not 6",
             "missing fields filled");
    } else if (length != 6) {
      report(finding_kind::header_length, layout_.header_offset, -1,
             "header length " + std::to_string(length) + ", not 6",
             "written as 6; " + std::to_string(extra) + " extra bytes dropped");
    }
    layout_.format_known = fields >= 2;
    if (fields >= 2) layout_.format = static_cast<std::uint16_t>(body[0] << 8 | body[1]);
    if (fields >= 4) layout_.tracks = static_cast<std::uint16_t>(body[2] << 8 | body[3]);
    if (fields >= 6) layout_.division = static_cast<std::uint16_t>(body[4] << 8 | body[5]);
    if (fields >= 6 && layout_.division == 0) {
      report(finding_kind::division, layout_.header_offset + 12, -1, "division 0",
             "written as " + std::to_string(default_division));
      layout_.division = default_division;
    }
    write_header();
  }

  // The header chunk, whose format and track count are filled in at the end.
  void write_header() {
    out_.put(reinterpret_cast<const std::uint8_t*>("MThd\0\0\0\6"), 8);
    layout_.header_fields_at = out_.position();
    const std::uint8_t body[6] = {0,
                                  0,
                                  0,
                                  0,
                                  static_cast<std::uint8_t>(layout_.division >> 8),
                                  static_cast<std::uint8_t>(layout_.division)};
    out_.put(body, 6);
  }

  // The chunks after the header; `got` bytes of the first chunk's ID are in `id` already.
  void read_chunks(std::uint8_t* id, std::int64_t got) {
    for (;;) {
      std::uint8_t head[8];
      std::memcpy(head, id, static_cast<std::size_t>(got));
      std::int64_t offset = in_.offset() - got;
      got += in_.read(head + got, 8 - got);
      if (got == 0 || is_riff_pad(offset, got)) return;
      if (got < 8) return drop_trailing(offset);
      if (!read_chunk(head, offset)) return;
      got = 0;
    }
  }

  // The byte that pads a wrapped file's data of an odd size, as RIFF chunks are padded, when it
  // is the file's last.
  bool is_riff_pad(std::int64_t offset, std::int64_t got) {
    if (!layout_.wrapped || got != 1 || (offset - riff_data_at) % 2 == 0) return false;
    layout_.padded = in_.get() < 0;
    return layout_.padded;
  }

  // One chunk; false when it ends the file.
  bool read_chunk(const std::uint8_t* head, std::int64_t offset) {
    std::uint32_t length = big_endian32(head + 4);
    if (std::memcmp(head, "MTrk", 4) == 0) {
      if (tracks_written_ < most_tracks) {
        write_track(offset, length);
        return true;
      }
      return drop_uncounted_track(offset, length);
    }
    if (std::memcmp(head, "MThd", 4) == 0) {
      std::int64_t rest = 8 + in_.skip(INT64_MAX);
      report(finding_kind::second_header, offset, -1,
             "a second header chunk: two files run together",
             "it and the " + std::to_string(rest) + " bytes from it on are dropped");
      return false;
    }
    if (in_.skip(length) < length) {
      drop_trailing(offset);
      return false;
    }
    report(finding_kind::foreign_chunk, offset, -1,
           "chunk \"" + chunk_id_text(head) + "\" of " + std::to_string(length) +
               " bytes is not a track",
           "dropped");
    return true;
  }

  // A track chunk past the most a header can count; false when it runs past the end.
  bool drop_uncounted_track(std::int64_t offset, std::uint32_t length) {
    if (in_.skip(length) < length) {
      drop_trailing(offset);
      return false;
    }
    // A chunk the file cannot count: dropped as a chunk, placed where it stands.
    report(finding_kind::foreign_chunk, offset, -1,
           "track chunk past the " + std::to_string(most_tracks) + " a header can count",
           "dropped");
    return true;
  }

  void drop_trailing(std::int64_t offset) {
    std::int64_t end = in_.offset() + in_.skip(INT64_MAX);
    report(finding_kind::trailing_bytes, offset, -1,
           std::to_string(end - offset) + " bytes after the last track make no whole chunk",
           "dropped");
  }

  void write_track(std::int64_t offset, std::uint32_t declared) {
    out_.put(reinterpret_cast<const std::uint8_t*>("MTrk"), 4);
    std::int64_t length_at = out_.position();
    writer::put_big_endian32(out_, 0);  // filled in once the track is written
    repair_track(in_, track_place{tracks_written_, offset, declared}, out_, changes_,
                 options_.copy_runs);
    patch32(length_at, static_cast<std::uint32_t>(out_.position() - length_at - 4), false);
    ++tracks_written_;
    layout_.midi_end = in_.offset();
  }

  void patch32(std::int64_t at, std::uint32_t value, bool little_endian) {
    std::uint8_t b[4];
    for (int i = 0; i < 4; ++i) {
      b[i] = static_cast<std::uint8_t>(value >> (little_endian ? 8 * i : 24 - 8 * i));
    }
    out_.patch(at, b, 4);
  }

  void add_empty_track() {
    report(finding_kind::no_track, in_.offset(), -1, "the file holds no track",
           "one track that holds only its end is added");
    out_.put(reinterpret_cast<const std::uint8_t*>("MTrk\0\0\0\4\0\xFF\x2F\0"), 12);
    tracks_written_ = 1;
  }

  std::uint16_t standard_format() {
    if (!layout_.format_known) return tracks_written_ == 1 ? 0 : 1;
    std::uint16_t format = layout_.format;
    std::int64_t at = layout_.header_offset + 8;
    if (format > 2) {
      format = tracks_written_ == 1 ? 0 : 1;
      report(finding_kind::header_format, at, -1,
             "format " + std::to_string(layout_.format) + " is not one of 0, 1 and 2",
             "written as " + std::to_string(format));
    } else if (format == 0 && tracks_written_ > 1) {
      format = 1;
      report(finding_kind::header_format, at, -1,
             "format 0 with " + std::to_string(tracks_written_) + " tracks", "written as 1");
    }
    return format;
  }

  // The header's count against the `held` tracks of the file and those written.
  void check_track_count(std::int64_t held) {
    if (!layout_.has_header || layout_.tracks == held) return;
    if (options_.count_low_byte_only && layout_.tracks == (held & 0xFF)) return;
    report(finding_kind::track_count, layout_.header_offset + 10, -1,
           "the header counts " + std::to_string(layout_.tracks) + " tracks, the file holds " +
               std::to_string(held),
           "counted as " + std::to_string(tracks_written_));
  }

  void finish() {
    std::int64_t held = tracks_written_;
    if (tracks_written_ == 0) add_empty_track();
    check_track_count(held);
    std::uint16_t format = standard_format();
    const std::uint8_t fields[4] = {static_cast<std::uint8_t>(format >> 8),
                                    static_cast<std::uint8_t>(format),
                                    static_cast<std::uint8_t>(tracks_written_ >> 8),
                                    static_cast<std::uint8_t>(tracks_written_)};
    out_.patch(layout_.header_fields_at, fields, 4);
    if (layout_.wrapped) finish_wrapper();
    out_.flush();
  }

  void finish_wrapper() {
    std::int64_t file_end = in_.offset();
    std::int64_t data_size = layout_.midi_end - riff_data_at;
    bool pad_missing = data_size % 2 != 0 && !layout_.padded;
    if (layout_.riff_size != file_end - 8 || layout_.data_size != data_size || pad_missing) {
      report(finding_kind::riff_wrapper, 4, -1,
             "RIFF sizes " + std::to_string(layout_.riff_size) + " and " +
                 std::to_string(layout_.data_size) + " for " + std::to_string(file_end) + " bytes" +
                 (pad_missing ? ", and no pad byte after data of an odd size" : ""),
             "computed");
    }
    auto written = static_cast<std::uint32_t>(out_.position() - riff_data_at);
    if (written % 2 != 0) out_.put(0);  // the pad byte of a chunk of an odd size
    patch32(4, static_cast<std::uint32_t>(out_.position() - 8), true);
    patch32(16, written, true);
  }

  counted_input in_;
  writer::midi_writer& out_;
  finding_sink& changes_;
  standardize_options options_;
  file_layout layout_;
  std::int64_t tracks_written_ = 0;
};

}  // namespace

void standardize(byte_source& in, writer::midi_writer& out, finding_sink& changes,
                 standardize_options options) {
  file_repairer(in, out, changes, options).run();
}

}  // namespace seqlist::repair
