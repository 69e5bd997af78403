#include "rebuild/plain_channel_line.h"

#include <cstring>
#include <string_view>

#include "rebuild/event_kinds.h"

namespace seqlist::rebuild {
namespace {

// Where the fields stand on such a line: "%9ld " (the time), "ch=%x " and the five-character
// label, then the data fields, "%2x" or "%3d" each at a fixed place.
constexpr int label_at = 15;
constexpr int fields_at = 20;
// The longest stretch these positions reach, the blank after the second field included.
constexpr int fixed_length = 33;

// "%2x" of a byte: a blank and a digit, or two digits; -1 otherwise.
int two_place_hex(const char* p) {
  int low = hex_digit(p[1]);
  if (low < 0) return -1;
  if (p[0] == ' ') return low;
  int high = hex_digit(p[0]);
  return high < 0 ? -1 : high * 16 + low;
}

// "%3d" of a byte: blanks, then digits; -1 otherwise.
int three_place_decimal(const char* p) {
  int value = 0;
  int i = 0;
  while (i < 2 && p[i] == ' ') ++i;
  for (; i < 3; ++i) {
    if (static_cast<unsigned>(p[i] - '0') >= 10) return -1;
    value = value * 10 + (p[i] - '0');
  }
  return value <= 255 ? value : -1;
}

// "%9ld " of a time of at most nine digits: blanks, then digits, then a blank; -1 otherwise.
std::int64_t time_column(const char* p) {
  // Most times have a few digits: the first four places are blanks then.
  int i = std::memcmp(p, "    ", 4) == 0 ? 4 : 0;
  while (i < 8 && p[i] == ' ') ++i;
  std::int64_t value = 0;
  for (; i < 9; ++i) {
    if (static_cast<unsigned>(p[i] - '0') >= 10) return -1;
    value = value * 10 + (p[i] - '0');
  }
  return p[9] == ' ' ? value : -1;
}

struct data_bytes {
  int first;
  int second;  // -2 when the message has one data byte
};

// The data fields of a message of `status` at `p`, as seqlist writes them; first is -1 when
// they are not so written.
data_bytes fields_of(int status, const char* p) {
  constexpr int one_byte = -2;
  auto field = [p](std::string_view key, int at) {
    return std::memcmp(p + at, key.data(), key.size()) == 0;
  };
  switch (status >> 4) {
    case 0xB:
      if (!field(" p=", 0) || !field(" v=", 6) || p[12] != ' ') break;
      return {three_place_decimal(p + 3), three_place_decimal(p + 9)};
    case 0xC:
      if (!field(" p=", 0) || (p[6] != ' ' && p[6] != '\n')) break;
      return {three_place_decimal(p + 3), one_byte};
    case 0xD:
      break;
    case 0xE:
      if (!field(" l=x", 0) || !field(" m=x", 6) || p[12] != ' ') break;
      return {two_place_hex(p + 4), two_place_hex(p + 10)};
    default:
      if (!field(" k=x", 0) || !field(" v=x", 6) || p[12] != ' ') break;
      return {two_place_hex(p + 4), two_place_hex(p + 10)};
  }
  return {-1, -1};
}

}  // namespace

const char* build_plain_channel_line(build_context& ctx, const char* line, const char* end) {
  if (end - line < fixed_length || std::memcmp(line + 10, "ch=", 3) != 0 || line[14] != ' ') {
    return nullptr;
  }
  std::int64_t time = time_column(line);
  int channel = hex_digit(line[13]);
  if (time < 0 || channel < 0) return nullptr;
  bool running = std::memcmp(line + label_at, "-----", 5) == 0;
  int status =
      running ? ctx.last_status : (channel_label_index(line + label_at) + 8) << 4 | channel;
  if (status < 0x80 || status > 0xEF || (status & 0x0F) != channel) return nullptr;
  data_bytes data = fields_of(status, line + fields_at);
  if (data.first < 0 || data.second == -1 || (running && data.first >= 128)) return nullptr;
  const void* newline =
      std::memchr(line + fields_at, '\n', static_cast<std::size_t>(end - line - fields_at));
  if (newline == nullptr) return nullptr;

  auto value = static_cast<std::uint32_t>(time);
  put_variable_length(ctx.out, ctx.total_mode ? value - ctx.last_time : value);
  ctx.last_time = value;
  ctx.last_status = status;
  if (!running) ctx.out.put(static_cast<std::uint8_t>(status));
  ctx.out.put(static_cast<std::uint8_t>(data.first));
  if (data.second >= 0) ctx.out.put(static_cast<std::uint8_t>(data.second));
  return static_cast<const char*>(newline) + 1;
}

}  // namespace seqlist::rebuild
