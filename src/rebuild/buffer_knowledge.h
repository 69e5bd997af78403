// What a rebuild knows of the bytes that the lister's event buffer holds. The listing shows
// most of them, but not a text's bytes after the zero byte that cut it short, nor a meta
// event's data read before a track end abandoned it. An exclusive message shorter than the
// fields its decoder reads is named from bytes that earlier events left in the buffer; under
// --keep-lengths a rebuild that might name it differently is refused.
#pragma once

#include <cstddef>

#include "rebuild/build_context.h"

namespace seqlist::rebuild {

// Positions [from, to) now hold bytes the listing shows, or bytes it does not.
void note_shown(build_context& ctx, std::size_t from, std::size_t to);
void note_unshown(build_context& ctx, std::size_t from, std::size_t to);

// Refuses, under --keep-lengths, a message named from positions [from, to) when any of them
// holds a byte the listing did not show.
void check_leftovers(const build_context& ctx, const line_reader& r, std::size_t from,
                     std::size_t to);

}  // namespace seqlist::rebuild
