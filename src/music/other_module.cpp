/*
 * Picks out exclusive messages made for a family of modules the target does not belong to, and
 * reports each model once, at the first message that carries it.
 */
#include "music/other_module.h"

#include <algorithm>

#include "music/exclusive_kind.h"

namespace seqlist::music {

void other_module::add_exclusive(std::int64_t track, const strict::event& e) {
  exclusive_kind kind = exclusive_kind_of(e);
  // Families are bits of a set: a target that reads several passes a message for one of them.
  if (kind.of == no_family || (context_.module.families & kind.of) != 0) return;
  if (std::find(reported_.begin(), reported_.end(), kind.model) != reported_.end()) return;
  reported_.push_back(kind.model);
  context_.sink.add({music_kind::other_module, e.offset, track, e.tick,
                     std::string(kind.name) + " is for " + family_name(kind.of) + " modules: the " +
                         context_.module.model + " ignores it or reads it otherwise"});
}

}  // namespace seqlist::music
