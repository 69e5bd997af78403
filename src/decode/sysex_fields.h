// The fixed positions of an exclusive message held in data_buf, by the names the maker
// decoders test. Each is the unsigned byte value 0 to 255 as it stands in the buffer, which
// for a short message may be left over from an earlier user of the buffer.
#pragma once

#include <cstdint>

#include "scan/scan.h"

namespace seqlist {

inline std::uint8_t maker() {
  return scan.data_buf[0];
}  // manufacturer ID
inline std::uint8_t dev() {
  return scan.data_buf[1];
}  // device ID, sub-ID of a 3-byte ID
inline std::uint8_t mod() {
  return scan.data_buf[2];
}  // model ID, universal sub-ID #1
inline std::uint8_t cmd() {
  return scan.data_buf[3];
}  // command ID, universal sub-ID #2
inline std::uint8_t b4() {
  return scan.data_buf[4];
}  // high address byte
inline std::uint8_t b5() {
  return scan.data_buf[5];
}  // middle address byte
inline std::uint8_t b6() {
  return scan.data_buf[6];
}  // low address byte
inline std::uint8_t b7() {
  return scan.data_buf[7];
}  // first data byte after the address

}  // namespace seqlist
