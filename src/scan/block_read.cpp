/*
 * Fills the shared scan.data_buf in one block read, so each call overwrites what an earlier
 * returned pointer shows.
 */
#include "scan/block_read.h"

#include "scan/fatal_stop.h"
#include "scan/scan.h"

namespace seqlist {

const std::uint8_t* read_block_into_buf(byte_input& in, std::size_t n) {
  if (n == 0 || !in.read_block(scan.data_buf.data(), n)) throw fatal_stop(fatal_stop::cant_read);
  return scan.data_buf.data();
}

}  // namespace seqlist
