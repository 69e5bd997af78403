/*
 * Keeps one flag per buffer position, true where the listing did not show the byte, which
 * check_leftovers consults before a name is relied on. Positions from named_positions on are not
 * tracked, so each loop stops there whatever `to` is.
 */
#include "rebuild/buffer_knowledge.h"

namespace seqlist::rebuild {

void note_shown(build_context& ctx, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to && i < named_positions; ++i) ctx.unshown_in_buffer[i] = false;
}

void note_unshown(build_context& ctx, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to && i < named_positions; ++i) ctx.unshown_in_buffer[i] = true;
}

void check_leftovers(const build_context& ctx, const line_reader& r, std::size_t from,
                     std::size_t to) {
  if (!ctx.options.keep_lengths) return;
  for (std::size_t i = from; i < to && i < named_positions; ++i) {
    if (ctx.unshown_in_buffer[i]) {
      r.fail(
          "the message is named from bytes an earlier event left unshown, so its name "
          "cannot be kept");
    }
  }
}

}  // namespace seqlist::rebuild
