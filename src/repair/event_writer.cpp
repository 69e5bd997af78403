/*
 * Turns the reader's events back into track bytes in their order: runs of plain channel events are
 * copied whole, and what stands between them is encoded one event at a time.
 */
#include "repair/event_writer.h"

#include "strict/note_count.h"
#include "writer/midi_fields.h"

namespace seqlist::repair {
namespace {

void write_event(const strict::event& e, writer::midi_writer& out) {
  writer::put_variable_length(out, e.delta, e.delta_bytes);
  if (e.is_channel()) {
    if (!e.running) out.put(e.status);
  } else {
    out.put(e.status);
    if (e.is_meta()) out.put(e.type);
    writer::put_variable_length(out, static_cast<std::uint32_t>(e.size), e.length_bytes);
  }
  out.put(e.data, e.size);
}

}  // namespace

std::int64_t write_events(strict::track_reader& events, writer::midi_writer& out, bool copy_runs) {
  std::int64_t notes = 0;
  strict::event e;
  for (;;) {
    const std::uint8_t* run;
    // `notes` goes along because the events of a copied run never reach the count at the end of
    // the loop.
    if (std::size_t n = copy_runs ? events.plain_run(run, notes) : 0; n > 0) {
      out.put(run, n);
      continue;
    }
    if (!events.next(e)) return notes;
    write_event(e, out);
    notes += strict::is_sounding_note_on(e);
  }
}

}  // namespace seqlist::repair
