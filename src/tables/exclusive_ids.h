// The IDs that exclusive messages start with, and the Roland and Yamaha model and command IDs
// that the listing's decoders, the strict reader and the music all read.
#pragma once

#include <cstdint>

namespace seqlist::exclusive_ids {

constexpr std::uint8_t universal_non_realtime = 0x7E;
constexpr std::uint8_t roland = 0x41;
constexpr std::uint8_t yamaha = 0x43;

constexpr std::uint8_t roland_data_request = 0x11;
constexpr std::uint8_t roland_data_set = 0x12;
constexpr std::uint8_t roland_gs_model = 0x42;
constexpr std::uint8_t roland_sc55_model = 0x45;  // the SC-55's display
constexpr std::uint8_t roland_la_model = 0x16;    // the MT-32 and its kin

constexpr std::uint8_t yamaha_xg_model = 0x4C;

}  // namespace seqlist::exclusive_ids
