#include "decode/maker_decoders.h"
#include "decode/sysex_fields.h"

namespace seqlist {
namespace {

constexpr std::uint8_t model_tg100 = 0x27;
constexpr std::uint8_t model_tg100_remote = 0x1B;
constexpr std::uint8_t model_xg = 0x4C;
// An XG parameter change to device number 0.
constexpr std::uint8_t xg_device = 0x10;

// XG system on: address 00 00 7E, data 00.
bool is_xg_system_on() {
  return cmd() == 0x00 && b4() == 0x00 && b5() == 0x7E && b6() == 0x00;
}

void print_xg() {
  out().text("XG ");
  if (is_xg_system_on()) out().text("on");
}

}  // namespace

// Independent tests; each tests a different model ID, so at most one prints.
void show_yamaha() {
  if (mod() == model_tg100) out().text("TG100");
  if (mod() == model_tg100_remote) out().text("TG100 SW Remote");
  if (dev() == xg_device && mod() == model_xg) print_xg();
}

}  // namespace seqlist
