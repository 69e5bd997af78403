/*
 * Labels a message 03R/W when its third byte is 0x30, and otherwise prints nothing.
 */
#include "decode/maker_decoders.h"
#include "decode/sysex_fields.h"

namespace seqlist {

void show_korg() {
  constexpr std::uint8_t model_03rw = 0x30;
  if (mod() == model_03rw) out().text("03R/W ");
}

}  // namespace seqlist
