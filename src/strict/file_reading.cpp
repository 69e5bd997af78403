#include "strict/file_reading.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "strict/chunk_search.h"
#include "strict/message_text.h"
#include "strict/span_reading.h"

namespace seqlist::strict {
namespace {

// What the header's 16-bit count holds; further track chunks are dropped as chunks of no use.
constexpr std::int64_t most_tracks = 0xFFFF;
constexpr std::int64_t chunk_header_size = 8;
constexpr std::int64_t header_fields_size = 6;
// Where a RIFF wrapper's data start: after "RIFF", its size, "RMID", "data" and its size.
constexpr std::int64_t riff_data_at = 20;

}  // namespace

class structure_reader {
 public:
  structure_reader(file_reading& file, std::int64_t size, finding_sink& findings,
                   reading_options options)
      : file_(file), data_(file.data_), size_(size), findings_(findings), options_(options) {}

  void run() {
    if (size_ == 0) {
      file_.unreadable_ = "empty file";
      return;
    }
    std::int64_t at = has_id(data_, 0, size_, "RIFF") ? read_wrapper() : 0;
    at = find_start(at);
    if (at < 0) {
      file_.unreadable_ = "not a MIDI file";
      return;
    }
    // Where the file is large, its tracks are first read side by side over their declared spans.
    ahead_.emplace(data_, at, midi_end_, options_.side_by_side_bytes);
    read_chunks(at);
    finish();
  }

 private:
  void report(finding_kind kind, std::int64_t offset, std::string message, std::string action) {
    findings_.add(finding{kind, offset, -1, std::move(message), std::move(action)});
  }

  // "RIFF" size "RMID", then the data chunk's ID and size; returns where the MIDI data start.
  std::int64_t read_wrapper() {
    std::uint8_t fields[16] = {};
    std::copy(data_ + 4, data_ + std::min<std::int64_t>(size_, riff_data_at), fields);
    wrapper().present = true;
    riff_size_ = little_endian32(fields);
    data_size_ = little_endian32(fields + 12);
    if (std::memcmp(fields + 4, "RMIDdata", 8) != 0) {
      report(finding_kind::riff_wrapper, 8,
             "RIFF form type \"" + chunk_id_text(fields + 4) + "\" and chunk \"" +
                 chunk_id_text(fields + 8) + "\", not \"RMID\" and \"data\"",
             "written as those");
    }
    wrapper().data_begin = std::min(riff_data_at, size_);
    midi_end_ = wrapped_data_end();
    return wrapper().data_begin;
  }

  // Where the data chunk ends by its size, when RIFF chunks follow it there (a LIST of INFO, a
  // DISP, a sound bank), which are kept as they stand; else the end of the file.
  std::int64_t wrapped_data_end() {
    std::int64_t end = riff_data_at + data_size_;
    std::int64_t after = end + (data_size_ % 2);
    if (end > size_ || !riff_chunks_fill(after)) return size_;
    padded_ = after > end && after <= size_;
    wrapper().after_begin = std::min(after, size_);
    wrapper().after_end = size_;
    return end;
  }

  // True when RIFF chunks, each padded to an even size, fill the file from `at` to its end.
  bool riff_chunks_fill(std::int64_t at) {
    while (at < size_) {
      if (size_ - at < chunk_header_size || !looks_like_chunk_id(data_ + at)) return false;
      std::int64_t length = little_endian32(data_ + at + 4);
      at += chunk_header_size + length + (length % 2);
    }
    return at <= size_ + 1;
  }

  // Where the header stands, or the first track where there is none; -1 for bytes that hold
  // neither.
  std::int64_t find_start(std::int64_t at) {
    std::int64_t found = find_midi_chunk(data_, at, midi_end_);
    if (found == midi_end_) return -1;
    if (has_id(data_, found, midi_end_, "MThd")) {
      if (found > at) {
        report(finding_kind::not_midi, at,
               count_of(found - at, "byte") + " before the header chunk", "dropped");
      }
      return read_header(found);
    }
    report(finding_kind::not_midi, at, "no header chunk at the start", "a header is made");
    return found;
  }

  // The header chunk at `at`; returns where the chunks after it start.
  std::int64_t read_header(std::int64_t at) {
    header().present = true;
    header_offset_ = at;
    std::int64_t fields_at = at + chunk_header_size;
    std::int64_t length = fields_at <= midi_end_ ? big_endian32(data_ + at + 4) : -1;
    std::int64_t next = fields_at + length;
    std::int64_t held = std::min(length, header_fields_size);
    if (length != header_fields_size) {
      bool extra_then_chunk =
          length > header_fields_size && next + 4 <= midi_end_ && looks_like_chunk_id(data_ + next);
      if (!extra_then_chunk && is_midi_chunk_id(data_, fields_at + header_fields_size, midi_end_)) {
        report(finding_kind::header_length, at,
               "header length " + std::to_string(length) + ", not 6, with a track after six",
               "read as 6");
        held = header_fields_size;
        next = fields_at + header_fields_size;
      } else {
        report_header_length(at, length, held, next);
      }
    }
    read_header_fields(fields_at, std::min(held, midi_end_ - fields_at));
    return std::min(next, midi_end_);
  }

  void report_header_length(std::int64_t at, std::int64_t length, std::int64_t held,
                            std::int64_t next) {
    std::int64_t present = std::max<std::int64_t>(0, midi_end_ - (at + chunk_header_size));
    if (length < 0 || held > present || held < header_fields_size) {
      report(finding_kind::header_length, at,
             length < 0 || held > present ? "header cut short by the end of the file"
                                          : "header length " + std::to_string(length) + ", not 6",
             "missing fields filled");
      return;
    }
    std::int64_t extra = std::min(next, midi_end_) - (at + chunk_header_size + header_fields_size);
    report(finding_kind::header_length, at, "header length " + std::to_string(length) + ", not 6",
           "written as 6; " + std::to_string(extra) + " extra bytes dropped");
  }

  void read_header_fields(std::int64_t at, std::int64_t held) {
    const std::uint8_t* f = data_ + at;
    format_known_ = held >= 2;
    if (held >= 2) header().format = static_cast<std::uint16_t>(f[0] << 8 | f[1]);
    if (held >= 4) header().track_count = static_cast<std::uint16_t>(f[2] << 8 | f[3]);
    if (held < 6) return;
    header().division = static_cast<std::uint16_t>(f[4] << 8 | f[5]);
    if (header().division == 0) {
      report(finding_kind::division, header_offset_ + 12, "division 0",
             "written as " + std::to_string(default_division));
      header().division = default_division;
    }
  }

  void read_chunks(std::int64_t at) {
    while (at < midi_end_) {
      if (is_track_id(data_, at, midi_end_) && midi_end_ - at >= chunk_header_size) {
        at = read_track(at);
      } else if (has_id(data_, at, midi_end_, "MThd")) {
        report(finding_kind::second_header, at, "a second header chunk: two files run together",
               "it and the " + std::to_string(midi_end_ - at) + " bytes from it on are dropped");
        return;
      } else if (ends_wrapped_data(at)) {
        return;
      } else if (std::int64_t end = other_chunk_end(at); end > 0) {
        at = holds_a_track(at, end) ? read_damaged_track_id(at) : keep_other_chunk(at, end);
      } else {
        at = skip_stray_bytes(at);
      }
    }
  }

  // A chunk whose ID is one byte off "MTrk" and whose data read cleanly as a track up to its end
  // of track, where its length ends: a track whose ID was damaged.
  bool holds_a_track(std::int64_t at, std::int64_t end) {
    int off = 0;
    for (int i = 0; i < 4; ++i) off += data_[at + i] != "MTrk"[i];
    if (off != 1) return false;
    held_findings none;
    track_span span{0, at + chunk_header_size, end, true, false};
    bool ended = read_span(data_, span, none);
    return ended && none.all.empty() && span.end == end;
  }

  std::int64_t read_damaged_track_id(std::int64_t at) {
    report(finding_kind::foreign_chunk, at,
           "chunk \"" + chunk_id_text(data_ + at) + "\" holds a track", "read as a track");
    return read_track(at);
  }

  // A chunk of another type, kept as it stands; readers skip it, but only after the tracks.
  std::int64_t keep_other_chunk(std::int64_t at, std::int64_t end) {
    file_.chunks_.push_back({false, 0, at, end - at});
    return end;
  }

  // Readers read as many chunks after the header as it counts tracks, and refuse one of another
  // type among them: such a chunk before a track goes after the tracks.
  void report_chunks_before_tracks() {
    bool track_after = false;
    for (auto chunk = file_.chunks_.rbegin(); chunk != file_.chunks_.rend(); ++chunk) {
      if (chunk->is_track) {
        track_after = true;
      } else if (track_after) {
        report(finding_kind::foreign_chunk, chunk->offset,
               "chunk \"" + chunk_id_text(data_ + chunk->offset) +
                   "\" stands before a track, where readers look for tracks only",
               "moved after the tracks");
      }
    }
  }

  // In a wrapper whose data size is wrong: true when RIFF chunks fill the file from `at` on,
  // which are then the chunks after the data chunk.
  bool ends_wrapped_data(std::int64_t at) {
    if (!wrapper().present || wrapper().after_end != 0 || !riff_chunks_fill(at)) return false;
    midi_end_ = at;
    wrapper().after_begin = at;
    wrapper().after_end = size_;
    return true;
  }

  // Where a chunk of another type that starts at `at` ends, as its length says, when that length
  // holds within the data and no track chunk stands inside; else 0.
  std::int64_t other_chunk_end(std::int64_t at) {
    if (midi_end_ - at < chunk_header_size || !looks_like_chunk_id(data_ + at)) return 0;
    std::int64_t end = at + chunk_header_size + big_endian32(data_ + at + 4);
    if (end > midi_end_ || find_midi_chunk(data_, at + 4, end) < end) return 0;
    return end;
  }

  // Bytes that make no chunk, up to the next chunk or the end of the data; returns where the
  // next chunk stands.
  std::int64_t skip_stray_bytes(std::int64_t at) {
    std::int64_t next = find_midi_chunk(data_, at + 1, midi_end_);
    std::int64_t n = next - at;
    if (is_riff_pad(at, n)) return next;
    bool zeros = zero_run(data_, at, next) == n;
    std::string bytes = count_of(n, zeros ? "zero byte" : "byte");
    if (next == midi_end_) {
      report(finding_kind::trailing_bytes, at,
             bytes + " after the last track, which make no whole chunk", "dropped");
    } else {
      std::int64_t held = static_cast<std::int64_t>(file_.tracks_.size());
      report(finding_kind::stray_bytes, at,
             bytes + (held == 0 ? " before the first track"
                                : " between tracks " + std::to_string(held - 1) + " and " +
                                      std::to_string(held)),
             "dropped");
    }
    return next;
  }

  // The byte that pads a wrapped file's data of an odd size, as RIFF chunks are padded, when it
  // is the file's last.
  bool is_riff_pad(std::int64_t at, std::int64_t n) {
    if (!wrapper().present || n != 1 || at + 1 != size_ || (at - riff_data_at) % 2 == 0) {
      return false;
    }
    padded_ = true;
    return true;
  }

  // The track chunk at `at`; returns where the next chunk stands.
  std::int64_t read_track(std::int64_t at) {
    track_chunk track;
    track.number = static_cast<std::int64_t>(file_.tracks_.size());
    track.offset = at;
    track.declared = big_endian32(data_ + at + 4);
    std::int64_t begin = at + chunk_header_size;
    std::int64_t declared_end = begin + track.declared;
    span_read* ahead = ahead_->find(track.number, begin, declared_end);
    std::int64_t next_chunk = ahead ? ahead->next_chunk : find_midi_chunk(data_, begin, midi_end_);
    held_findings held;
    bool fits = false;
    if (declared_end <= midi_end_) {
      track.span = {track.number, begin, declared_end, false, false};
      bool clean = read_declared_span(track.span, ahead, held) && held.all.empty();
      fits = (next_chunk >= declared_end || clean) && (ends_where_declared(declared_end) || clean);
    }
    if (!fits) {
      held.all.clear();
      bool cut = next_chunk == midi_end_ && declared_end > midi_end_;
      track.span = {track.number, begin, next_chunk, true, cut};
      read_span(data_, track.span, held);
      report_track_end(track, held);
    }
    if (track.number >= most_tracks) return drop_uncounted_track(track);
    for (finding& f : held.all) findings_.add(std::move(f));
    file_.chunks_.push_back({true, file_.tracks_.size(), at, 0});
    file_.tracks_.push_back(track);
    return track.span.end;
  }

  // True when the declared end of a track is where the data end or another chunk starts, or
  // where zero bytes pad the data to their end.
  bool ends_where_declared(std::int64_t end) {
    if (end > midi_end_) return false;
    return end == midi_end_ || is_midi_chunk_id(data_, end, midi_end_) ||
           other_chunk_end(end) > 0 || zero_run(data_, end, midi_end_) == midi_end_ - end;
  }

  // As read_span, taking the reading done beforehand where there is one.
  bool read_declared_span(track_span& span, span_read* ahead, held_findings& held) {
    if (ahead == nullptr) return read_span(data_, span, held);
    span.end = ahead->stopped;
    held.all = std::move(ahead->findings.all);
    return ahead->ended;
  }

  // A track whose declared length disagrees with its data, which were read up to their end of
  // track or the next chunk: its length, or where the file ends inside it, one finding for all.
  void report_track_end(const track_chunk& track, held_findings& held) {
    std::int64_t holds = track.span.end - track.span.begin;
    if (holds == track.declared) return;  // what follows the track is amiss, not its length
    if (!track.span.file_ends_there || holds_end_of_track(held)) {
      held.all.insert(held.all.begin(),
                      finding{finding_kind::track_length, track.offset, track.number,
                              "declares " + std::to_string(track.declared) + " bytes, holds " +
                                  std::to_string(holds),
                              "length computed"});
      return;
    }
    // At the tick the track's data reach, where its end was to be added.
    auto added_end = std::find_if(held.all.begin(), held.all.end(), is_part_of_the_cut);
    std::int64_t tick = added_end == held.all.end() ? -1 : added_end->tick;
    held.all.erase(std::remove_if(held.all.begin(), held.all.end(), is_part_of_the_cut),
                   held.all.end());
    truncated_ = true;
    held.all.push_back(finding{finding_kind::truncated_file, track.span.end, track.number,
                               truncation_message(track), "the track is ended there"});
    held.all.back().tick = tick;
  }

  static bool holds_end_of_track(const held_findings& held) {
    return std::none_of(held.all.begin(), held.all.end(), [](const finding& f) {
      return f.kind == finding_kind::end_of_track && f.action == "added";
    });
  }

  static bool is_part_of_the_cut(const finding& f) {
    return f.kind == finding_kind::cut_event ||
           (f.kind == finding_kind::end_of_track && f.action == "added");
  }

  std::string truncation_message(const track_chunk& track) const {
    std::string t = std::to_string(track.number);
    std::string text = "the file ends at byte " + std::to_string(track.span.end) +
                       ", inside track " + t + ": the rest of track " + t;
    std::int64_t counted = header().present ? header().track_count : 0;
    if (counted > track.number + 2) {
      text +=
          " and tracks " + std::to_string(track.number + 1) + " to " + std::to_string(counted - 1);
    } else if (counted == track.number + 2) {
      text += " and track " + std::to_string(track.number + 1);
    }
    return text + (counted > track.number + 1 ? " are missing" : " is missing");
  }

  // A track chunk past the most a header can count: dropped as a chunk, placed where it stands.
  std::int64_t drop_uncounted_track(const track_chunk& track) {
    report(finding_kind::foreign_chunk, track.offset,
           "track chunk past the " + std::to_string(most_tracks) + " a header can count",
           "dropped");
    return track.span.end;
  }

  void finish() {
    report_chunks_before_tracks();
    auto held = static_cast<std::int64_t>(file_.tracks_.size());
    if (held == 0) {
      report(finding_kind::no_track, midi_end_, "the file holds no track",
             "one track that holds only its end is added");
    }
    std::int64_t written = std::max<std::int64_t>(held, 1);
    check_track_count(held, written);
    header().standard_format = standard_format(written);
    if (wrapper().present) check_wrapper_sizes();
  }

  // The header's count against the `held` tracks of the file and those written.
  void check_track_count(std::int64_t held, std::int64_t written) {
    if (!header().present || header().track_count == held) return;
    if (options_.count_low_byte_only && header().track_count == (held & 0xFF)) return;
    if (truncated_ && header().track_count > held) return;  // told by the cut
    report(finding_kind::track_count, header_offset_ + 10,
           "the header counts " + std::to_string(header().track_count) +
               " tracks, the file holds " + std::to_string(held),
           "counted as " + std::to_string(written));
  }

  std::uint16_t standard_format(std::int64_t written) {
    std::uint16_t made_up = written == 1 ? 0 : 1;
    if (!format_known_) return made_up;
    std::uint16_t format = header().format;
    std::int64_t at = header_offset_ + 8;
    if (format > 2) {
      report(finding_kind::header_format, at,
             "format " + std::to_string(format) + " is not one of 0, 1 and 2",
             "written as " + std::to_string(made_up));
      return made_up;
    }
    if (format == 0 && written > 1) {
      report(finding_kind::header_format, at,
             "format 0 with " + std::to_string(written) + " tracks", "written as 1");
      return 1;
    }
    return format;
  }

  void check_wrapper_sizes() {
    std::int64_t data_size = kept_midi_end() - riff_data_at;
    bool pad_missing = data_size % 2 != 0 && !padded_;
    if (riff_size_ != size_ - 8 || data_size_ != data_size || pad_missing) {
      report(finding_kind::riff_wrapper, 4,
             "RIFF sizes " + std::to_string(riff_size_) + " and " + std::to_string(data_size_) +
                 " for " + std::to_string(size_) + " bytes" +
                 (pad_missing ? ", and no pad byte after data of an odd size" : ""),
             "computed");
    }
  }

  // After the last chunk kept.
  std::int64_t kept_midi_end() const {
    if (file_.chunks_.empty()) return midi_end_;
    const kept_chunk& last = file_.chunks_.back();
    return last.is_track ? file_.tracks_[last.track].span.end : last.offset + last.size;
  }

  header_fields& header() { return file_.header_; }
  const header_fields& header() const { return file_.header_; }
  wrapper_fields& wrapper() { return file_.wrapper_; }

  file_reading& file_;
  const std::uint8_t* data_;
  std::int64_t size_;
  finding_sink& findings_;
  reading_options options_;
  std::int64_t midi_end_ = size_;  // where the MIDI data end: the file's end, or the data chunk's
  std::int64_t header_offset_ = 0;
  bool format_known_ = false;
  bool truncated_ = false;
  bool padded_ = false;
  std::optional<spans_read_ahead> ahead_;
  std::uint32_t riff_size_ = 0;
  std::uint32_t data_size_ = 0;
};

file_reading::file_reading(const std::uint8_t* data, std::int64_t size, finding_sink& findings,
                           reading_options options)
    : data_(data) {
  structure_reader(*this, size, findings, options).run();
}

}  // namespace seqlist::strict
