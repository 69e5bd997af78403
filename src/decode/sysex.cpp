// The exclusive events: F0 messages with their manufacturer's name and maker decoder, and F7
// packets. Both print the length and every byte and keep the bytes in data_buf, where the
// name choice and the decoders find them, together with whatever a shorter message left there.
#include "decode/formatters.h"
#include "decode/maker_decoders.h"
#include "decode/sysex_fields.h"
#include "tables/maker_names.h"

namespace seqlist {
namespace {

struct maker_decoder {
  std::uint8_t maker;
  void (*decode)();
};

constexpr maker_decoder maker_decoders[] = {
    {0x40, show_kawai},
    {0x41, show_roland},
    {0x42, show_korg},
    {0x43, show_yamaha},
    {0x7E, show_universal_non_realtime},
    {0x7F, show_universal_realtime},
};

// Second byte of a three-byte ID that has a table of its own.
constexpr std::uint8_t three_byte_group_0000 = 0x00;
constexpr std::uint8_t three_byte_group_0020 = 0x20;

// " l=%d", then " %2x" for each of the `length` bytes, each stored as its low eight bits while
// it fits in data_buf. Returns the last byte read, or the length when none is read.
byte_value show_message_bytes(byte_value length, byte_input& in) {
  output_cursor line(out());
  line.text(" l=");
  line.dec(length);
  window_cursor window(in);
  auto size = static_cast<std::size_t>(length);
  if (length > 0 && size <= data_buf_size && window.holds(size) && line.make_room(3 * size + 1)) {
    // A message that lies wholly in the window, as most do, taken and written with no test
    // of the window or of the room byte by byte.
    for (std::size_t i = 0; i < size; ++i) {
      std::uint8_t byte = window.take();
      line.spaced_hex_unchecked(byte);
      scan.data_buf[i] = byte;
    }
    return scan.data_buf[size - 1];
  }
  byte_value last = length;
  for (int i = 0; i < length; ++i) {
    last = read_track_byte(window, line);
    line.spaced_hex(last);
    if (static_cast<std::size_t>(i) < data_buf_size) {
      scan.data_buf[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(last);
    }
  }
  return last;
}

// The row that names the message's manufacturer, or null where no name is looked up.
const char* maker_name() {
  if (maker() >= 1 && maker() < maker_name_count) return maker_names[maker()];
  if (maker() != 0) return nullptr;
  if (dev() == three_byte_group_0000 && mod() < maker_name_0000_count) {
    return maker_names_0000[mod()];
  }
  if (dev() == three_byte_group_0020 && mod() < maker_name_0020_count) {
    return maker_names_0020[mod()];
  }
  return nullptr;
}

// " ;%s ": printed for every row found, an empty one too.
void show_maker_name() {
  const char* name = maker_name();
  if (name == nullptr) return;
  out().text(" ;");
  out().text(name);
  out().chr(' ');
}

void run_maker_decoder() {
  for (const maker_decoder& entry : maker_decoders) {
    if (entry.maker == maker()) return entry.decode();
  }
}

}  // namespace

byte_value show_sysex(byte_value length, byte_input& in) {
  byte_value last = show_message_bytes(length, in);
  show_maker_name();
  run_maker_decoder();
  return last;
}

// An F7 packet names only an end-of-exclusive or a system reset byte in its first position.
byte_value show_f7(byte_value length, byte_input& in) {
  constexpr std::uint8_t end_of_exclusive = 0xF7;
  constexpr std::uint8_t system_reset = 0xFF;
  byte_value last = show_message_bytes(length, in);
  if (scan.data_buf[0] == end_of_exclusive) out().text(" ;EOX");
  if (scan.data_buf[0] == system_reset) out().text(" ;system reset");
  return last;
}

}  // namespace seqlist
