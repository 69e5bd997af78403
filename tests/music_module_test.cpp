// The tone generator a file is for, from its exclusive messages: GS or XG over GM2 and GM, the
// first sent of GS and XG, MT-32 only alone.
#include <gtest/gtest.h>

#include "support/music_events.h"

namespace seqlist::testing {
namespace {

using message = std::vector<std::uint8_t>;

// The messages leave out the leading 0xF0 and keep the closing 0xF7. The fourth byte alone tells
// these apart: 0x01 turns GM on, 0x02 turns it off, 0x03 turns GM2 on.
const message gm_on = {0x7E, 0x7F, 0x09, 0x01, 0xF7};
const message gm2_on = {0x7E, 0x7F, 0x09, 0x03, 0xF7};
// The byte before 0xF7 is a checksum that brings address and data to a multiple of 128, so
// changing either means recomputing it: 0x40 + 0x00 + 0x7F + 0x00 is 191, and 0x41 (65) makes 256.
const message gs_reset = {0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7};
const message gs_reverb = {0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 0x04, 0x0B, 0xF7};
const message sc55_display = {0x41, 0x10, 0x45, 0x12, 0x10, 0x00, 0x00, 0x41, 0x2F, 0xF7};
const message xg_on = {0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7};
const message xg_reverb = {0x43, 0x10, 0x4C, 0x02, 0x01, 0x00, 0x01, 0xF7};
const message xg_bulk = {0x43, 0x00, 0x4C, 0x00, 0x01, 0x02, 0x01, 0x00, 0x00, 0xF7};
const message mt32_data = {0x41, 0x10, 0x16, 0x12, 0x10, 0x00, 0x00, 0x00, 0x70, 0xF7};
const message gm_off = {0x7E, 0x7F, 0x09, 0x02, 0xF7};

struct module_case {
  const char* what;
  std::vector<std::vector<message>> tracks;  // each track's messages, a tick apart
  const char* module;                        // null for none
};

// Position in the list is not time. In the case across tracks the empty message moves the GS reset
// to tick 1, so XG System On at tick 0 wins although its track comes second.
const module_case module_cases[] = {
    {"nothing asks for a module", {{}}, nullptr},
    {"GM System On alone", {{gm_on}}, "GM"},
    {"GM System Off says nothing", {{gm_off}}, nullptr},
    {"GM2 over GM", {{gm_on, gm2_on}}, "GM2"},
    {"a GS reset over GM", {{gm_on, gs_reset}}, "GS"},
    {"GS data without a reset", {{gs_reverb}}, "GS"},
    {"the SC-55's display counts as GS", {{sc55_display}}, "GS"},
    {"XG System On over GM2", {{gm2_on, xg_on}}, "XG"},
    {"XG data without a reset", {{xg_reverb}}, "XG"},
    {"an XG bulk dump", {{xg_bulk}}, "XG"},
    {"GS first, then XG", {{gs_reset, xg_on}}, "GS"},
    {"XG first, then GS", {{xg_on, gs_reset}}, "XG"},
    {"the first sent across tracks", {{message(), gs_reset}, {xg_on}}, "XG"},
    {"MT-32 data alone", {{mt32_data}}, "MT-32"},
    {"MT-32 data with GM System On", {{mt32_data, gm_on}}, "GM"},
};

TEST(MusicModule, TellsTheModuleTheFileIsFor) {
  for (const module_case& c : module_cases) {
    SCOPED_TRACE(c.what);
    held_file file;
    for (const std::vector<message>& messages : c.tracks) {
      held_track track;
      std::uint64_t tick = 0;
      for (const message& m : messages) {
        // An empty message stands for a tick with nothing sent.
        if (!m.empty()) track.push_back(exclusive(tick, m));
        // The tick advances for an empty message too, which is what delays the messages after it.
        ++tick;
      }
      // The end falls one tick after the last message, or at tick 0 in a track without messages.
      track.push_back(end_of_track(tick));
      file.tracks.push_back(track);
    }
    const char* module = read_held(file).analysis->facts().module;
    // A null pointer cannot become a std::string, so null is spelled out on both sides, and the
    // names compare as text, not as addresses.
    EXPECT_EQ(std::string(module != nullptr ? module : "null"),
              c.module != nullptr ? c.module : "null");
  }
}

}  // namespace
}  // namespace seqlist::testing
