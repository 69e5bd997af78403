#include "decode/maker_decoders.h"
#include "decode/message_kind.h"
#include "decode/sysex_fields.h"

namespace seqlist {
namespace {

constexpr std::uint8_t all_devices = 0x7F;
constexpr std::uint8_t device_control = 0x04;
constexpr std::uint8_t master_volume = 0x01;
constexpr std::uint8_t master_balance = 0x02;

// The value's low 7 bits, as the plain byte; its high 7 bits are not shown.
void print_master_setting(const char* label) {
  out().text(label);
  out().dec(b4());
}

}  // namespace

// A chain: the first rule that holds prints, and nothing after it.
void show_universal_realtime() {
  if (dev() == all_devices && mod() == device_control && cmd() == master_volume) {
    return print_master_setting("master volume ");
  }
  if (mod() == device_control && cmd() == master_balance) {
    return print_master_setting("master balance ");
  }
  print_message_kind(realtime_kinds);
}

}  // namespace seqlist
