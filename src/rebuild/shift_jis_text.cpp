#include "rebuild/shift_jis_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "tables/shift_jis_table.h"

namespace seqlist::rebuild {
namespace {

constexpr char32_t escape_base = 0xF700;      // U+F780-U+F7FF: bytes 0x80-0xFF
constexpr char32_t halfwidth_kana = 0xFF61;   // the character of byte 0xA1
constexpr char32_t user_area_first = 0xE000;  // code page 932's 0xF040
constexpr char32_t user_area_last = 0xE757;   // and its 0xF9FC
constexpr unsigned user_area_lead = 0xF0;
constexpr unsigned trails_per_lead = 188;  // 0x40-0x7E and 0x80-0xFC
constexpr unsigned no_code = 0x10000;

// Characters that other converters write for codes that the table gives another character.
struct other_form {
  char16_t character;
  std::uint16_t code;
};
constexpr other_form other_forms[] = {
    {0x00A5, 0x5C},   {0x203E, 0x7E},                                        // glibc's SHIFT_JIS
    {0xFF5E, 0x8160}, {0x2225, 0x8161}, {0xFF0D, 0x817C}, {0xFFE0, 0x8191},  // code page 932
    {0xFFE1, 0x8192}, {0xFFE2, 0x81CA},
};

using code_lookup = std::array<std::uint16_t, 0x10000>;

// The code of each character of the Basic Multilingual Plane, 0 where none: the table's
// inverse and the other forms.
std::unique_ptr<const code_lookup> make_codes_of_characters() {
  auto codes = std::make_unique<code_lookup>();
  std::for_each(shift_jis_pairs, shift_jis_pairs + shift_jis_pair_count,
                [&](const shift_jis_pair& pair) { (*codes)[pair.character] = pair.code; });
  for (const other_form& form : other_forms) (*codes)[form.character] = form.code;
  return codes;
}

const code_lookup& codes_of_characters() {
  static const std::unique_ptr<const code_lookup> codes = make_codes_of_characters();
  return *codes;
}

// The character of double-byte `code`, 0 where the table has none.
char16_t character_of_code(unsigned code) {
  const shift_jis_pair* end = shift_jis_pairs + shift_jis_pair_count;
  const shift_jis_pair* found =
      std::lower_bound(shift_jis_pairs, end, code,
                       [](const shift_jis_pair& pair, unsigned c) { return pair.code < c; });
  return found != end && found->code == code ? found->character : 0;
}

// The character that the bytes at `at` start, moving `at` past them.
char32_t next_shift_jis_character(std::string_view bytes, std::size_t& at) {
  unsigned byte = static_cast<unsigned char>(bytes[at++]);
  if (byte < 0x80) return byte;
  if (byte >= 0xA1 && byte <= 0xDF) return halfwidth_kana + (byte - 0xA1);
  if (at < bytes.size()) {
    char16_t character = character_of_code(byte << 8 | static_cast<unsigned char>(bytes[at]));
    if (character != 0) {
      ++at;
      return character;
    }
  }
  return escape_base + byte;
}

void append_utf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | c >> 6);
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | c >> 12);
    text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The character of the UTF-8 at `at` into `c`, moving `at` past it; false when the bytes there
// are not the shortest UTF-8 of a character of the Basic Multilingual Plane, the only plane
// Shift_JIS draws on. Surrogates pass here and then find no code.
bool next_utf8_character(std::string_view text, std::size_t& at, char32_t& c) {
  unsigned first = static_cast<unsigned char>(text[at]);
  std::size_t length = first < 0x80                     ? 1
                       : first >= 0xC2 && first <= 0xDF ? 2
                       : (first >> 4) == 0xE            ? 3
                                                        : 0;
  if (length == 0 || text.size() - at < length) return false;
  c = length == 1 ? first : first & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    unsigned next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return false;
    c = c << 6 | (next & 0x3F);
  }
  at += length;
  return length < 3 || c >= 0x800;  // a two-byte form, starting at 0xC2, is never overlong
}

// The code of a character of code page 932's user-defined area.
unsigned user_area_code(char32_t c) {
  unsigned index = c - user_area_first;
  unsigned trail = index % trails_per_lead;
  return (user_area_lead + index / trails_per_lead) << 8 | (trail + (trail < 0x3F ? 0x40 : 0x41));
}

// The code of character `c` (below 0x100 for a single byte), no_code where Shift_JIS lacks it.
unsigned code_of_character(char32_t c) {
  if (c < 0x80) return c;
  if (c >= halfwidth_kana && c <= halfwidth_kana + (0xDF - 0xA1)) return c - halfwidth_kana + 0xA1;
  if (c >= escape_base + 0x80 && c <= escape_base + 0xFF) return c - escape_base;
  if (c >= user_area_first && c <= user_area_last) return user_area_code(c);
  unsigned code = codes_of_characters()[c];
  return code != 0 ? code : no_code;
}

}  // namespace

std::string display_from_shift_jis(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() * 3 / 2);
  for (std::size_t at = 0; at < bytes.size();) {
    append_utf8(text, next_shift_jis_character(bytes, at));
  }
  return text;
}

bool shift_jis_from_utf8(std::string_view text, std::string& sjis) {
  sjis.clear();
  for (std::size_t at = 0; at < text.size();) {
    char32_t c = 0;
    if (!next_utf8_character(text, at, c)) return false;
    unsigned code = code_of_character(c);
    if (code == no_code) return false;
    if (code > 0xFF) sjis += static_cast<char>(code >> 8);
    sjis += static_cast<char>(code & 0xFF);
  }
  return true;
}

}  // namespace seqlist::rebuild
