// What an exclusive message is for: the family of tone generators that reads it, whether it
// resets them, and which maker and model it addresses.
#pragma once

#include <cstdint>

#include "strict/event.h"

namespace seqlist::music {

// The families of tone generators, as bits of a set.
enum family : unsigned {
  no_family = 0,
  gm_family = 1,
  gm2_family = 2,
  gs_family = 4,
  xg_family = 8,
  mt32_family = 16,
};

struct exclusive_kind {
  family of = no_family;
  bool reset = false;  // GM System On, GM2 System On, GS reset, XG System On, MT-32 reset
  // The maker and model (or, for universal messages, the sub-IDs): one value per kind of
  // message, 0 for none.
  std::uint32_t model = 0;
  const char* name = "";  // "GS data", "GS reset", "XG System On"...
};

// The kind of an F0 exclusive event; of no family for any other event.
exclusive_kind exclusive_kind_of(const strict::event& e);

// "GM", "GM2", "GS", "XG", "MT-32"; "" for no family.
const char* family_name(family f);

}  // namespace seqlist::music
