/*
 * Writes a file already read by the strict reader in its standard form: the header, the tracks,
 * then the other chunks, all inside a RIFF wrapper if the input had one. Sizes not known in
 * advance are first written as zeros and patched once their contents are out, so the output must
 * allow overwriting. The entry points differ only in where the bytes come from and meet in
 * `write_standard`.
 */
#include "repair/standardize.h"

#include <vector>

#include "repair/event_writer.h"
#include "strict/whole_input.h"
#include "writer/midi_fields.h"

namespace seqlist::repair {
namespace {

// Where the data chunk's contents begin: "RIFF", its size, "RMID", "data" and its size take four
// bytes each. This and the patches at 4 and 16 count from the start of the output, so the wrapper
// must be the first thing in it.
constexpr std::int64_t riff_data_at = 20;

// Good for one run: the outcome's counts are added to, so a second call would go on from the
// first.
class file_writer {
 public:
  file_writer(const strict::file_reading& file, writer::midi_writer& out, bool copy_runs)
      : file_(file), out_(out), copy_runs_(copy_runs) {}

  repair_outcome run() {
    outcome_.counted = file_.header().present ? file_.header().track_count : -1;
    if (file_.wrapper().present) {
      out_.put(reinterpret_cast<const std::uint8_t*>("RIFF\0\0\0\0RMIDdata\0\0\0\0"), 20);
    }
    write_header();
    for (const strict::kept_chunk& chunk : file_.chunks()) {
      if (chunk.is_track) write_track(chunk.track);
    }
    if (file_.tracks().empty()) write_empty_track();
    // Chunks of other types after the tracks, where readers skip them.
    for (const strict::kept_chunk& chunk : file_.chunks()) {
      if (!chunk.is_track) {
        out_.put(file_.bytes() + chunk.offset, static_cast<std::size_t>(chunk.size));
      }
    }
    if (file_.wrapper().present) finish_wrapper();
    out_.flush();
    return outcome_;
  }

 private:
  void write_header() {
    const strict::header_fields& h = file_.header();
    // A file without tracks counts as one here because `run` then writes an empty track; the two
    // must agree.
    auto tracks = static_cast<std::uint16_t>(file_.tracks().empty() ? 1 : file_.tracks().size());
    const std::uint8_t fields[6] = {static_cast<std::uint8_t>(h.standard_format >> 8),
                                    static_cast<std::uint8_t>(h.standard_format),
                                    static_cast<std::uint8_t>(tracks >> 8),
                                    static_cast<std::uint8_t>(tracks),
                                    static_cast<std::uint8_t>(h.division >> 8),
                                    static_cast<std::uint8_t>(h.division)};
    out_.put(reinterpret_cast<const std::uint8_t*>("MThd\0\0\0\6"), 8);
    out_.put(fields, 6);
  }

  void write_track(std::size_t track) {
    out_.put(reinterpret_cast<const std::uint8_t*>("MTrk"), 4);
    std::int64_t length_at = out_.position();
    writer::put_big_endian32(out_, 0);  // filled in once the track is written
    strict::track_reader events = file_.events(track, copy_runs_);
    outcome_.notes += write_events(events, out_, copy_runs_);
    // The 4 leaves out the length field itself: with the field at 18 and the track ending at 42,
    // the length is 20.
    patch_big_endian32(length_at, static_cast<std::uint32_t>(out_.position() - length_at - 4));
    ++outcome_.tracks;
  }

  void write_empty_track() {
    // The length of 4 covers a delta time of 0 and the end-of-track event FF 2F 00.
    out_.put(reinterpret_cast<const std::uint8_t*>("MTrk\0\0\0\4\0\xFF\x2F\0"), 12);
    outcome_.tracks = 1;
  }

  void patch_big_endian32(std::int64_t at, std::uint32_t value) {
    const std::uint8_t b[4] = {
        static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
        static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
    out_.patch(at, b, 4);
  }
  void patch_little_endian32(std::int64_t at, std::uint32_t value) {
    const std::uint8_t b[4] = {
        static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
        static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    out_.patch(at, b, 4);
  }

  // The data chunk's size and pad byte, the chunks after it as they stand, and the RIFF size.
  void finish_wrapper() {
    // Taken before the pad byte, which a RIFF chunk's size leaves out: with 35 bytes written, the
    // size stays 35 while the next chunk starts at 56, an even offset.
    auto written = static_cast<std::uint32_t>(out_.position() - riff_data_at);
    if (written % 2 != 0) out_.put(0);
    const strict::wrapper_fields& w = file_.wrapper();
    out_.put(file_.bytes() + w.after_begin, static_cast<std::size_t>(w.after_end - w.after_begin));
    // Counts everything after the first 8 bytes, so the pad and the copied chunks must be out by
    // now.
    patch_little_endian32(4, static_cast<std::uint32_t>(out_.position() - 8));
    patch_little_endian32(16, written);
  }

  const strict::file_reading& file_;
  writer::midi_writer& out_;
  bool copy_runs_;
  repair_outcome outcome_;
};

}  // namespace

repair_outcome standardize(const std::uint8_t* data, std::int64_t size, writer::midi_writer& out,
                           finding_sink& changes, standardize_options options) {
  strict::file_reading file(data, size, changes, options.reading);
  // Tested before the first byte is put, so `out` stays as it was.
  if (!file.unreadable().empty()) {
    repair_outcome nothing;
    nothing.unreadable = file.unreadable();
    return nothing;
  }
  return write_standard(file, out, options.copy_runs);
}

repair_outcome write_standard(const strict::file_reading& file, writer::midi_writer& out,
                              bool copy_runs) {
  return file_writer(file, out, copy_runs).run();
}

repair_outcome standardize(byte_source& in, writer::midi_writer& out, finding_sink& changes,
                           standardize_options options) {
  // Must live until the repair returns, since chunks other than tracks are copied out of the input
  // bytes.
  std::vector<std::uint8_t> bytes = strict::read_whole(in);
  return standardize(bytes.data(), static_cast<std::int64_t>(bytes.size()), out, changes, options);
}

}  // namespace seqlist::repair
