/*
 * Rebuilds a MIDI file in one pass: the header and track builders share one build_context over the
 * input and the writer, and a track that ends early still comes out through finish_wrapper and the
 * flush.
 */
#include "rebuild/rebuild.h"

#include "rebuild/header_lines.h"
#include "rebuild/listing_input.h"
#include "rebuild/text_encoding.h"
#include "rebuild/track_ends.h"
#include "rebuild/track_lines.h"

namespace seqlist::rebuild {

void rebuild_listing(byte_source& listing, writer::midi_store& store, rebuild_options options,
                     rebuild_watch watch) {
  listing_input in(listing);
  midi_writer out(store);
  build_context ctx(in, out, options, watch);
  ctx.texts_in_utf8 = listing_converted_to_utf8(
      std::string_view(in.pos(), static_cast<std::size_t>(in.end() - in.pos())));
  try {
    if (build_header(ctx)) build_tracks(ctx);
  } catch (const file_ended&) {
    // The listing shows where the file ended; what it shows after that are no bytes.
    close_track(ctx);
  } catch (const listing_error& error) {
    throw rebuild_error{in.line_of(error.where), error.message};
  }
  // A listing_error never gets here, so its rebuild is neither finished nor flushed.
  finish_wrapper(ctx);
  out.flush();
}

}  // namespace seqlist::rebuild
