/*
 * Reports the first sounding note on each channel outside the target's default ones, and names the
 * channels it does play.
 */
#include "music/silent_channel.h"

#include "music/note_text.h"

namespace seqlist::music {
namespace {

// "channels 2 to 10" for a setup that plays a run of channels, counted from 1.
std::string played_text(std::uint16_t channels) {
  int first = -1, last = -1;
  // Only the two ends are kept: bits 1 to 9 give first 1 and last 9, told as "channels 2 to 10".
  for (int c = 0; c < 16; ++c) {
    if ((channels >> c & 1) == 0) continue;
    if (first < 0) first = c;
    last = c;
  }
  return "channels " + std::to_string(first + 1) + " to " + std::to_string(last + 1);
}

}  // namespace

void silent_channel::add_note_on(std::int64_t track, const strict::event& e) {
  // A note-on with velocity 0 is a note-off: it must not use up the channel's one finding. A
  // message short of its two data bytes is passed over too.
  if (e.size < 2 || e.data[1] == 0) return;
  unsigned channel = e.status & 0x0Fu;
  auto bit = static_cast<std::uint16_t>(1u << channel);
  if ((context_.module.channels & bit) != 0 || (reported_ & bit) != 0) return;
  reported_ = static_cast<std::uint16_t>(reported_ | bit);
  context_.sink.add({music_kind::silent_channel, e.offset, track, e.tick,
                     "notes on " + channel_text(channel) + " (channel " +
                         std::to_string(channel + 1) + "), which the " + context_.module.model +
                         " does not play as it starts: it plays " +
                         played_text(context_.module.channels)});
}

}  // namespace seqlist::music
