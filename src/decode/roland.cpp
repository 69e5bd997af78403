// Roland exclusive messages: GS data requests and parameter writes named by address, the
// SC-55 display text, MT-32 family sections, areas and system parameters, a few models named
// by model ID alone, and the device, model and command IDs of any other message.
#include "decode/maker_decoders.h"
#include "decode/sysex_fields.h"
#include "tables/exclusive_ids.h"
#include "tables/roland_labels.h"

namespace seqlist {
namespace {

constexpr std::uint8_t standard_device = 0x10;

// High address bytes of the GS parameter map.
constexpr std::uint8_t gs_parameters = 0x40;
constexpr std::uint8_t gs_drum_setup = 0x41;
// Middle address bytes of the GS parameter groups.
constexpr std::uint8_t gs_system = 0x00;
constexpr std::uint8_t gs_patch_common = 0x01;
constexpr std::uint8_t gs_first_part = 0x10;
constexpr std::uint8_t gs_last_part = 0x1F;
constexpr std::uint8_t gs_first_controller = 0x20;
// Low address byte of the GS reset and exit messages.
constexpr std::uint8_t gs_mode_set = 0x7F;

// High address bytes of the MT-32 family map.
constexpr std::uint8_t la_system = 0x10;
constexpr std::uint8_t write_request = 0x40;
constexpr std::uint8_t pcm_first = 0x50;
constexpr std::uint8_t pcm_system = 0x52;
constexpr std::uint8_t all_parameters = 0x7F;

// The label of the row that covers `value`, or null.
const char* find_label(const range_label_table& labels, std::uint8_t value) {
  for (std::size_t i = 0; i < labels.count; ++i) {
    const range_label& row = labels.rows[i];
    if (value >= row.first && value <= row.last) return row.text;
  }
  return nullptr;
}

void print_label(const range_label_table& labels, std::uint8_t value) {
  if (const char* label = find_label(labels, value)) out().text(label);
}

bool is_standard_message(std::uint8_t model, std::uint8_t command) {
  return dev() == standard_device && mod() == model && cmd() == command;
}

void show_ids() {
  out().text("dev=");
  out().dec(dev());
  out().text(" mod=");
  out().dec(mod());
  out().text(" cmd=");
  out().dec(cmd());
}

void show_gs_system() {
  if (b6() == gs_mode_set) return print_label(gs_mode_labels, b7());
  print_label(gs_system_labels, b6());
}

// The parameter at a GS address 40 xx xx, or 41 xx xx for the drum setup.
void show_gs_address() {
  if (b4() == gs_drum_setup) return out().text("drums setup parameter ");
  if (b4() != gs_parameters) return;
  if (b5() == gs_system) return show_gs_system();
  if (b5() == gs_patch_common) return print_label(gs_patch_common_labels, b6());
  if (b5() >= gs_first_part && b5() <= gs_last_part) return print_label(gs_part_labels, b6());
  if (b5() >= gs_first_controller) print_label(gs_controller_labels, b6());
}

void show_sc55() {
  out().text("SC-55");
  if (b4() == 0x10 && b5() == 0x00 && b6() == 0x00) {       // the display text address
    return out().text("\x89\x74\x8f\xbb\x95\x5c\x8e\xa6");  // 液晶表示 (display text)
  }
  show_ids();
}

const char* mt32_section() {
  if (b4() == all_parameters) return "LA & PCM ";
  return b4() >= pcm_first ? "PCM " : "LA ";
}

void show_mt32_parameter() {
  if (b4() == la_system && b5() == 0x00) return print_label(la_system_labels, b6());
  if (b4() == write_request) return print_label(mt32_write_labels, b5());
  if (b4() == pcm_first) return out().text("reverb switch");
  if (b4() == pcm_system) return print_label(pcm_system_labels, b6());
  if (b4() == all_parameters) out().text("all parameters reset ");
}

// Section, memory area and system parameter; the area and parameter tests never both hold.
void show_mt32_address() {
  out().text(mt32_section());
  print_label(mt32_area_labels, b4());
  show_mt32_parameter();
}

void show_model() {
  if (is_standard_message(exclusive_ids::roland_gs_model, exclusive_ids::roland_data_set)) {
    out().text("GS ");
    return show_gs_address();
  }
  if (is_standard_message(exclusive_ids::roland_sc55_model, exclusive_ids::roland_data_set))
    return show_sc55();
  if (is_standard_message(exclusive_ids::roland_la_model, exclusive_ids::roland_data_set))
    return show_mt32_address();
  if (const char* model = find_label(roland_model_labels, mod())) return out().text(model);
  show_ids();
}

}  // namespace

// A GS data request gets its own label, then falls through the model cases to the IDs.
void show_roland() {
  if (is_standard_message(exclusive_ids::roland_gs_model, exclusive_ids::roland_data_request)) {
    out().text("GS \xc3\xde\xb0\xc0\x97\x76\x8b\x81");  // GS ﾃﾞｰﾀ要求 (GS data request)
  }
  show_model();
}

}  // namespace seqlist
