// A chunk ID as a message shows it: printable characters as they are, other bytes in hex.
#pragma once

#include <cstdint>
#include <string>

namespace seqlist::repair {

inline std::string chunk_id_text(const std::uint8_t* id) {
  static const char digits[] = "0123456789ABCDEF";
  std::string text;
  for (int i = 0; i < 4; ++i) {
    if (id[i] >= 0x20 && id[i] < 0x7F && id[i] != '"' && id[i] != '\\') {
      text += static_cast<char>(id[i]);
    } else {
      text += {'\\', 'x', digits[id[i] >> 4], digits[id[i] & 0xF]};
    }
  }
  return text;
}

}  // namespace seqlist::repair
