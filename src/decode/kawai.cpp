/*
 * Labels a message GMega when its fifth byte is 0x08, and otherwise prints nothing.
 */
#include "decode/maker_decoders.h"
#include "decode/sysex_fields.h"

namespace seqlist {

void show_kawai() {
  constexpr std::uint8_t gmega = 0x08;
  if (b4() == gmega) out().text("GMega ");
}

}  // namespace seqlist
