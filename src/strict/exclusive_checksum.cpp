/*
 * Corrects a Roland checksum in place once the message's length, maker, command and data bytes
 * pass a check; other messages stay untouched.
 */
#include "strict/exclusive_checksum.h"

#include "tables/exclusive_ids.h"
namespace seqlist::strict {
namespace {

// Maker, device, model, command, three address bytes, the checksum and F7.
constexpr std::size_t shortest_checked = 9;

bool is_roland_set_or_request(const std::vector<std::uint8_t>& m) {
  if (m.size() < shortest_checked || m[0] != exclusive_ids::roland || !ends_message(m))
    return false;
  if (m[3] != exclusive_ids::roland_data_request && m[3] != exclusive_ids::roland_data_set)
    return false;
  // Stops before the closing F7, whose high bit is set.
  for (std::size_t i = 0; i + 1 < m.size(); ++i) {
    if (m[i] >= 0x80) return false;
  }
  return true;
}

}  // namespace

int fix_roland_checksum(std::vector<std::uint8_t>& message) {
  if (!is_roland_set_or_request(message)) return -1;
  std::size_t sum_at = message.size() - 2;
  unsigned sum = 0;
  for (std::size_t i = 4; i < sum_at; ++i) sum += message[i];
  // A sum of 200 leaves 72 and gives 56; the outer modulo turns 128 into 0 when nothing is left.
  auto right = static_cast<std::uint8_t>((128 - sum % 128) % 128);
  if (message[sum_at] == right) return -1;
  int wrong = message[sum_at];
  message[sum_at] = right;
  return wrong;
}

}  // namespace seqlist::strict
