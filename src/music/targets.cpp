#include "music/targets.h"

#include "music/exclusive_kind.h"

namespace seqlist::music {
namespace {

constexpr std::uint16_t every_channel = 0xFFFF;
constexpr unsigned gs_reads = gm_family | gs_family;
constexpr unsigned xg_reads = gm_family | xg_family;

// Voices and channels as the makers' owner's manuals give them (see man seqcheck).
const target targets[] = {
    {"gm", "General MIDI module", 24, "voices", gm_family, gm_family, false, every_channel},
    {"sc-55", "SC-55", 24, "voices", gs_reads, gs_reads, false, every_channel},
    {"sc-55mk2", "SC-55mkII", 28, "voices", gs_reads, gs_reads, false, every_channel},
    {"sc-88", "SC-88", 64, "voices", gs_reads, gs_reads, false, every_channel},
    {"sc-8850", "SC-8850", 128, "voices", gs_reads | gm2_family, gs_reads | gm2_family, false,
     every_channel},
    {"mu50", "MU50", 32, "voices", xg_reads, xg_reads, false, every_channel},
    {"mu80", "MU80", 64, "voices", xg_reads, xg_reads, false, every_channel},
    // The TG100 came before XG: it reads General MIDI and its own messages only.
    {"tg100", "TG100", 28, "voices", gm_family, gm_family, false, every_channel},
    // Its eight melodic voices play channels 2 to 9, its rhythm channel 10 (ch=1 to ch=9).
    {"mt-32", "MT-32", 32, "partials", mt32_family, mt32_family, true, 0x03FE},
};

}  // namespace

const target* find_target(const std::string& name) {
  for (const target& t : targets) {
    if (name == t.name) return &t;
  }
  return nullptr;
}

std::string target_names() {
  std::string names;
  for (const target& t : targets) names += (names.empty() ? "" : ", ") + std::string(t.name);
  return names;
}

}  // namespace seqlist::music
