// What the music's reading reports beyond its facts.
#pragma once

#include "music/targets.h"

namespace seqlist::music {

struct analysis_options {
  bool music = false;              // report the stuck and overlapping notes
  const target* module = nullptr;  // check for this module too; implies music
};

}  // namespace seqlist::music
