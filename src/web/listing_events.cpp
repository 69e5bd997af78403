/*
 * Rebuilds a listing into a file in memory, marking where each line starts writing, then reads
 * that file strictly and walks its events in time order. Each event passes through line_merge,
 * which updates the song clock, finds the listing line from the event's offset and calls the
 * visitor.
 */
#include "web/listing_events.h"

#include "music/track_merge.h"
#include "rebuild/newline_count.h"
#include "rebuild/rebuild.h"
#include "scan/byte_input.h"

namespace seqlist::web {
namespace {

// The strict reader's findings are the check's business: here they go nowhere.
class no_findings final : public strict::finding_sink {
 public:
  void add(strict::finding) override {}
};

// Hands each merged event on with its line, its song's map holding it first.
class line_merge {
 public:
  line_merge(const line_start_recorder& lines, std::size_t tracks, song_clock& clock,
             listing_visitor& visit)
      : lines_(lines), hints_(tracks, 0), clock_(clock), visit_(visit) {}
  void event(std::int64_t track, const strict::event& e) {
    clock_.add(clock_.song_of(track), e);
    // A track's events come in the order of their offsets.
    long line = lines_.line_after(e.offset, hints_[static_cast<std::size_t>(track)]);
    visit_.event(track, e, line, clock_);
  }
  void track_end(std::int64_t track, std::uint64_t tick) {
    visit_.track_end(track, tick, clock_);
    // Comes after the visitor's call, so the visitor still sees the clock as it was before the
    // song is ended.
    if (clock_.songs_per_track()) clock_.end_song(clock_.song_of(track), tick);
  }

 private:
  const line_start_recorder& lines_;
  // One hint per track, as merging jumps between tracks while offsets rise only within each; a
  // shared hint would often go back and force a new search.
  std::vector<std::size_t> hints_;
  song_clock& clock_;
  listing_visitor& visit_;
};

strict::file_reading read_file(const rebuilt_listing& listing, strict::finding_sink& findings) {
  const std::vector<std::uint8_t>& bytes = listing.store.bytes;
  return strict::file_reading(bytes.data(), static_cast<std::int64_t>(bytes.size()), findings);
}

}  // namespace

long listing_line_count(const char* listing, std::size_t size) {
  long newlines = rebuild::count_newlines(listing, listing + size);
  // A listing of "a", newline, "b" counts as 2 lines. The size test keeps an empty listing at 0
  // and prevents a read before its first byte.
  return newlines + (size > 0 && listing[size - 1] != '\n' ? 1 : 0);
}

// Only the pointer is kept, so the caller's listing must stay in place for as long as line_count
// may be called.
rebuilt_listing::rebuilt_listing(const std::uint8_t* data, std::size_t size, bool keep_lengths)
    : listing(data), listing_size(size), lines(size) {
  memory_source source(data, size);
  rebuild::rebuild_listing(source, store, rebuild::rebuild_options{keep_lengths},
                           {nullptr, &lines});
}

long rebuilt_listing::line_count() const {
  return listing_line_count(reinterpret_cast<const char*>(listing), listing_size);
}

song_clock walk_events(const rebuilt_listing& listing, listing_visitor& visit) {
  no_findings findings;
  strict::file_reading reading = read_file(listing, findings);
  const strict::header_fields& header = reading.header();
  std::size_t tracks = reading.tracks().size();
  song_clock clock(header.format, header.division, tracks);
  visit.start(header.division);
  line_merge merge(listing.lines, tracks, clock, visit);
  std::vector<strict::track_reader> cursors;
  if (!clock.songs_per_track()) {
    cursors.reserve(tracks);
    for (std::size_t i = 0; i < tracks; ++i) cursors.push_back(reading.events_with_escapes(i));
    music::merge_tracks(cursors, 0, merge);
    return clock;
  }
  // One merge per track, so a track's events start only after those of the track before it; i goes
  // along because the lone cursor is at place 0 whichever track it reads.
  for (std::size_t i = 0; i < tracks; ++i) {
    cursors.clear();
    cursors.push_back(reading.events_with_escapes(i));
    music::merge_tracks(cursors, i, merge);
  }
  return clock;
}

}  // namespace seqlist::web
