// Bytes as the findings show them.
#pragma once

#include <cstdint>
#include <string>

namespace seqlist::strict {

// A byte as two upper-case hexadecimal digits ("F7").
inline std::string hex2(int byte) {
  static const char digits[] = "0123456789ABCDEF";
  return std::string{digits[byte >> 4 & 0xF], digits[byte & 0xF]};
}

// "1 byte", "2 bytes": a count of `what`.
inline std::string count_of(std::int64_t n, const char* what) {
  return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

// A chunk ID: printable characters as they are, other bytes as \xNN.
inline std::string chunk_id_text(const std::uint8_t* id) {
  std::string text;
  for (int i = 0; i < 4; ++i) {
    bool printable = id[i] >= 0x20 && id[i] < 0x7F && id[i] != '"' && id[i] != '\\';
    text += printable ? std::string(1, static_cast<char>(id[i])) : "\\x" + hex2(id[i]);
  }
  return text;
}

}  // namespace seqlist::strict
