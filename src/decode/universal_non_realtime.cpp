#include "decode/maker_decoders.h"
#include "decode/message_kind.h"
#include "decode/sysex_fields.h"

namespace seqlist {
namespace {

constexpr std::uint8_t all_devices = 0x7F;
constexpr std::uint8_t general_midi = 0x09;
constexpr std::uint8_t general_midi_on = 0x01;
constexpr std::uint8_t general_midi_off = 0x02;

// Independent tests: "GM " for any device, then "on" or "off" only when sent to all devices.
void print_general_midi() {
  if (mod() == general_midi) out().text("GM ");
  if (dev() == all_devices && mod() == general_midi && cmd() == general_midi_on) out().text("on");
  if (dev() == all_devices && mod() == general_midi && cmd() == general_midi_off) {
    out().text("off");
  }
}

}  // namespace

void show_universal_non_realtime() {
  print_general_midi();
  // General MIDI has no row here, so it gets only the text above.
  print_message_kind(non_realtime_kinds);
}

}  // namespace seqlist
