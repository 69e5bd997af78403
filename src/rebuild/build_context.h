// The state of one rebuild, shared by the readers of the listing's line kinds.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "rebuild/line_probe.h"
#include "rebuild/line_reader.h"
#include "rebuild/listing_error.h"
#include "rebuild/listing_input.h"
#include "strict/finding.h"
#include "writer/midi_fields.h"
#include "writer/midi_writer.h"

namespace seqlist::rebuild {

using writer::midi_writer;
using writer::put_big_endian32;
using writer::put_variable_length;

// The positions of the lister's event buffer that its exclusive decoders read.
constexpr std::size_t named_positions = 10;

struct rebuild_options {
  // Write every length field as the listing shows it, instead of computing it from the data.
  bool keep_lengths = false;
  // seqbuild --standard, with the lengths computed: a track length listed otherwise than the
  // bytes written for it is reported, and a meta or exclusive length of 128 or more that the
  // listing shows as one byte, which a reader of variable-length quantities would take for
  // the first of several, is written as a variable-length quantity and reported.
  bool standard = false;
  // Under `standard`, such a length is written as the one byte listed after all: the first
  // byte of a variable-length quantity that the listing read out of step.
  bool long_lengths_as_listed = false;
  // Every line takes the general reader, those in seqlist's exact layout too, which must give
  // the same bytes: the tests compare the two.
  bool general_only = false;
};

// What a rebuild tells besides the file: where the changes of --standard go, and the probe that
// learns which listing line wrote which bytes. Either may be null.
struct rebuild_watch {
  strict::finding_sink* changes = nullptr;
  line_marker* probe = nullptr;
};

struct build_context {
  build_context(listing_input& listing, midi_writer& writer, rebuild_options opts,
                rebuild_watch watched = {})
      : in(listing), out(writer), options(opts), watch(watched) {}

  listing_input& in;
  midi_writer& out;
  rebuild_options options;
  rebuild_watch watch;
  bool total_mode = false;
  // The listing's Japanese was converted to UTF-8: texts are turned back into Shift_JIS.
  bool texts_in_utf8 = false;
  int track_count = 0;
  // Chunk lines of tracks read so far; the track being written is the last of them.
  std::int64_t tracks_opened = 0;
  // Track-end lines read so far: one for each track, then one for each byte read past the last.
  std::int64_t ends_seen = 0;

  // The track being written.
  bool track_open = false;
  bool track_ends_after_event = false;
  std::int64_t length_field_at = 0;  // offset of its length field
  std::int32_t declared_length = 0;
  // Bytes that --standard added to it, writing lengths listed as one byte in more.
  std::int64_t bytes_added = 0;
  // Under --keep-lengths, bytes of the last track that its track-end line at the start of the
  // current line kept from view: continuation bytes of the delta time read there.
  std::int64_t hidden_delta_bytes = 0;
  // The data length of the meta event being read, which bounds how many of its bytes a track
  // end can keep from view.
  int meta_length = 0;
  int last_status = 0;
  std::uint32_t last_time = 0;  // the time column of the last event, in total mode

  // A wrapped file's size fields, where they were written (else -1), and where its MIDI data
  // end: after the last track, before any trailing bytes.
  std::int64_t riff_size_at = -1;
  std::int64_t data_size_at = -1;
  std::int64_t midi_end = -1;

  // Which of the first positions of the lister's event buffer, those the exclusive decoders
  // read, hold bytes the listing does not show (see buffer_knowledge.h).
  std::bitset<named_positions> unshown_in_buffer;

  // The bytes of one exclusive or meta event, gathered before its length is written.
  std::vector<std::uint8_t> event_bytes;
  // A meta event's data as its line shows them, before they are added to the event.
  std::vector<std::uint8_t> meta_bytes;

  // A data byte from a field; a missing one ends the file there.
  void data(int byte) {
    if (byte < 0) throw file_ended{};
    out.put(static_cast<std::uint8_t>(byte));
  }
  std::int64_t track_bytes() const { return out.position() - length_field_at - 4; }
  // The track being written, from 0, or -1 outside any.
  std::int64_t current_track() const { return track_open ? tracks_opened - 1 : -1; }

  // A change that --standard makes to what the listing shows, at `offset` in the file written.
  void report(strict::finding_kind kind, std::int64_t offset, std::string message,
              std::string action) {
    if (watch.changes == nullptr) return;
    watch.changes->add({kind, offset, current_track(), std::move(message), std::move(action)});
  }
  // The listing line `line` writes its bytes from `position` on.
  void mark_line_at(std::int64_t position, long line) {
    if (watch.probe != nullptr) watch.probe->mark(position, line);
  }
  // The line at `r` writes its bytes from the writer's position on.
  void mark_line(const line_reader& r) {
    if (watch.probe != nullptr) watch.probe->mark(out.position(), in.line_of(r.pos()));
  }
};

// Takes the line of a fatal stop that ends a listing where the file could not be read further;
// the rebuilt file ends there too.
inline bool take_cant_read(line_reader& r) {
  return r.take("seqlist:can't read\n");
}

}  // namespace seqlist::rebuild
