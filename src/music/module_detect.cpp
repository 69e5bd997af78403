/*
 * Gathers the families that the exclusive messages address as a set of bits, and keeps apart the
 * first of GS or XG. module() then picks one name from them by rank, at any point of the reading.
 */
#include "music/module_detect.h"

#include "music/exclusive_kind.h"

namespace seqlist::music {

void module_detect::add_exclusive(const strict::event& e) {
  exclusive_kind kind = exclusive_kind_of(e);
  // GM System On alone says GM; other universal messages say nothing.
  if (kind.of == gm_family && !kind.reset) return;
  seen_ |= kind.of;
  // Set once: XG data followed by a GS reset still gives "XG".
  if (first_gs_or_xg_ == 0 && (kind.of & (gs_family | xg_family)) != 0) first_gs_or_xg_ = kind.of;
}

const char* module_detect::module() const {
  if (first_gs_or_xg_ != 0) return family_name(static_cast<family>(first_gs_or_xg_));
  if ((seen_ & gm2_family) != 0) return "GM2";
  if ((seen_ & gm_family) != 0) return "GM";
  if ((seen_ & mt32_family) != 0) return "MT-32";
  return nullptr;
}

}  // namespace seqlist::music
