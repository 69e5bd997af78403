#include "music/rhythm_channels.h"

#include "tables/exclusive_ids.h"

namespace seqlist::music {
namespace {

constexpr std::uint8_t bank_select_msb = 0;
constexpr std::uint8_t xg_drum_bank = 127;

// A GS part's channel as it stands at power-on: block 0 is part 10, blocks 1 to 9 parts 1 to 9,
// blocks 10 to 15 parts 11 to 16.
unsigned gs_part_channel(unsigned block) {
  if (block == 0) return 9;
  return block <= 9 ? block - 1 : block;
}

}  // namespace

void rhythm_channels::set(unsigned channel, bool rhythm) {
  auto bit = static_cast<std::uint16_t>(1u << channel);
  mask_ = static_cast<std::uint16_t>(rhythm ? mask_ | bit : mask_ & ~bit);
}

void rhythm_channels::add_message(const strict::event& e) {
  if ((e.status & 0xF0) == 0xB0 && e.size >= 2 && e.data[0] == bank_select_msb) {
    unsigned channel = e.status & 0x0Fu;
    auto bit = static_cast<std::uint16_t>(1u << channel);
    if (e.data[1] == xg_drum_bank) {
      if (rhythm(channel)) return;  // a rhythm part already, which a later bank keeps
      set(channel, true);
      set_by_bank_ = static_cast<std::uint16_t>(set_by_bank_ | bit);
    } else if ((set_by_bank_ & bit) != 0) {
      set(channel, false);
      set_by_bank_ = static_cast<std::uint16_t>(set_by_bank_ & ~bit);
    }
    return;
  }
  // F0 41 dev 42 12 40 1x 15 vv sum F7: "use for rhythm part" of part x, 0 being off.
  if (e.status != 0xF0 || e.size < 8) return;
  const std::uint8_t* d = e.data;
  if (d[0] != exclusive_ids::roland || d[2] != exclusive_ids::roland_gs_model ||
      d[3] != exclusive_ids::roland_data_set || d[4] != 0x40 || (d[5] & 0xF0) != 0x10 ||
      d[6] != 0x15) {
    return;
  }
  set(gs_part_channel(d[5] & 0x0Fu), d[7] != 0);
}

}  // namespace seqlist::music
