// polyphony: more notes sound at once than the module has voices, so that it cuts some off.
// One finding per stretch, on the note-on that starts it.
#pragma once

#include "music/polyphony.h"
#include "music/target_check.h"

namespace seqlist::music {

class polyphony_limit final : public stretch_listener {
 public:
  explicit polyphony_limit(const target_context& context) : context_(context) {}
  void over_limit(const polyphony_stretch& stretch) override;

 private:
  target_context context_;
};

}  // namespace seqlist::music
