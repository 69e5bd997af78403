/*
 * Turns a stretch over the voice limit into one finding, which stands at the last note-on of the
 * stretch's first tick and tells how high the count rose.
 */
#include "music/polyphony_limit.h"

#include "music/time_text.h"

namespace seqlist::music {

void polyphony_limit::over_limit(const polyphony_stretch& stretch) {
  const time_map& map = context_.map;
  // A stretch that opens and closes at one tick, as rhythm hits can make it, is told as one place,
  // not as a range.
  std::string when = stretch.begin == stretch.end ? "at " + short_place_text(map, stretch.begin)
                                                  : "from " + short_place_text(map, stretch.begin) +
                                                        " to " + short_place_text(map, stretch.end);
  const target& module = context_.module;
  context_.sink.add({music_kind::polyphony, stretch.offset, stretch.track, stretch.begin,
                     "up to " + std::to_string(stretch.most) + " notes sound at once " + when +
                         ", more than the " + module.model + "'s " + std::to_string(module.voices) +
                         " " + module.voice_word + ": it cuts notes off"});
}

}  // namespace seqlist::music
