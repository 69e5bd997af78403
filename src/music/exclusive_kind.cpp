/*
 * Classifies an exclusive message by its leading data bytes. exclusive_kind_of checks the status
 * and length, then the first data byte picks the universal, Roland or Yamaha reader, which looks
 * at the model and, for resets, at the bytes after it. A message that none of them knows comes
 * back as the default kind, of no family.
 */
#include "music/exclusive_kind.h"

#include <cstddef>
#include <initializer_list>

#include "tables/exclusive_ids.h"
namespace seqlist::music {
namespace {

// Whether the data bytes from `at` are `expected`.
bool bytes_are(const strict::event& e, std::size_t at,
               std::initializer_list<std::uint8_t> expected) {
  // Too short a message is a mismatch, so callers need not check the length before asking for
  // later bytes.
  if (e.size < at + expected.size()) return false;
  std::size_t i = at;
  for (std::uint8_t b : expected) {
    if (e.data[i++] != b) return false;
  }
  return true;
}

// Puts the maker above the model's eight bits: maker 0x41 with model 0x42 gives 0x4142.
std::uint32_t model_key(std::uint8_t maker, std::uint8_t model) {
  return std::uint32_t{maker} << 8 | model;
}

exclusive_kind universal_kind(const strict::event& e) {
  // 7E, device, 09 (General MIDI), 01 on, 02 off, 03 GM2 on.
  if (e.size < 4 || e.data[2] != 0x09) return {};
  // For 7E 7F 09 01 this gives 0x7E0901; the device byte is left out, so the same message to
  // another device has the same value.
  std::uint32_t model =
      std::uint32_t{exclusive_ids::universal_non_realtime} << 16 | 0x0900u | e.data[3];
  if (e.data[3] == 0x01) return {gm_family, true, model, "GM System On"};
  if (e.data[3] == 0x03) return {gm2_family, true, model, "GM2 System On"};
  return {};
}

// Reads data[2] unchecked, relying on the caller's minimum of three bytes. Messages that match a
// model but not a reset still name the family.
exclusive_kind roland_kind(const strict::event& e) {
  std::uint8_t model = e.data[2];
  std::uint32_t key = model_key(exclusive_ids::roland, model);
  if (model == exclusive_ids::roland_gs_model) {
    // 40 00 7F sets every GS parameter back; 00 00 7F is the system mode set of later modules.
    bool reset = bytes_are(e, 3, {exclusive_ids::roland_data_set, 0x40, 0x00, 0x7F}) ||
                 bytes_are(e, 3, {exclusive_ids::roland_data_set, 0x00, 0x00, 0x7F});
    return {gs_family, reset, key, reset ? "GS reset" : "GS data"};
  }
  if (model == exclusive_ids::roland_sc55_model)
    return {gs_family, false, key, "SC-55 display data"};
  if (model == exclusive_ids::roland_la_model) {
    // The first address byte, 7F, is enough here; the rest of the address is not compared.
    bool reset = bytes_are(e, 3, {exclusive_ids::roland_data_set, 0x7F});
    return {mt32_family, reset, key, reset ? "MT-32 reset" : "MT-32 data"};
  }
  return {};
}

exclusive_kind yamaha_kind(const strict::event& e) {
  // 43, 0n (bulk dump) or 1n (parameter change), 4C.
  if ((e.data[1] & 0xE0) != 0x00 || e.data[2] != exclusive_ids::yamaha_xg_model) return {};
  bool reset = bytes_are(e, 3, {0x00, 0x00, 0x7E}) || bytes_are(e, 3, {0x00, 0x00, 0x7F});
  return {xg_family, reset, model_key(exclusive_ids::yamaha, exclusive_ids::yamaha_xg_model),
          reset ? "XG System On" : "XG data"};
}

}  // namespace

exclusive_kind exclusive_kind_of(const strict::event& e) {
  // The data start after F0, at the maker's byte. Three bytes are the least that hold maker,
  // device and model, which the readers below use without checking again.
  if (e.status != 0xF0 || e.size < 3) return {};
  switch (e.data[0]) {
    case exclusive_ids::universal_non_realtime:
      return universal_kind(e);
    case exclusive_ids::roland:
      return roland_kind(e);
    case exclusive_ids::yamaha:
      return yamaha_kind(e);
    default:
      return {};
  }
}

const char* family_name(family f) {
  switch (f) {
    case gm_family:
      return "GM";
    case gm2_family:
      return "GM2";
    case gs_family:
      return "GS";
    case xg_family:
      return "XG";
    case mt32_family:
      return "MT-32";
    // Also taken by a value that combines several family bits, so pass a single family.
    default:
      return "";
  }
}

}  // namespace seqlist::music
