/*
 * Turns bytes into text that can stand in JSON. Escaping and the UTF-8 test step through the text
 * by the same sequence lengths, so a name gets its base64 copy exactly when json_string had to
 * escape a byte outside UTF-8.
 */
#include "check/json_text.h"

#include <algorithm>

namespace seqlist::check {
namespace {

void append_escape(std::string& out, unsigned char c) {
  switch (c) {
    case '"':
      out += "\\\"";
      return;
    case '\\':
      out += "\\\\";
      return;
    case '\b':
      out += "\\b";
      return;
    case '\f':
      out += "\\f";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    default:
      break;
  }
  static const char hex[] = "0123456789abcdef";
  out += "\\u00";
  out += hex[c >> 4];
  out += hex[c & 0xF];
}

// The length of the UTF-8 sequence of two to four bytes at `at`, whose first byte is 0x80 or
// more; 0 when no well-formed one stands there (JSON text must be UTF-8).
std::size_t utf8_sequence_length(std::string_view text, std::size_t at) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  unsigned lead = byte(0);
  // Leads 0x80 to 0xC1 give 0, being continuation bytes or starts of overlong forms. Leads above
  // 0xF4 land in the 3 case and are turned away by the check that follows.
  std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
  }
  // Overlong forms, surrogates and code points past U+10FFFF.
  if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) >= 0xA0) ||
      (lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) >= 0x90)) {
    return 0;
  }
  return length;
}

bool needs_escape(unsigned char c) {
  return c < 0x20 || c == 0x7F || c == '"' || c == '\\';
}

}  // namespace

std::string json_string(std::string_view text) {
  std::string out = "\"";
  for (std::size_t at = 0; at < text.size();) {
    auto byte = static_cast<unsigned char>(text[at]);
    std::size_t length = byte < 0x80 ? 1 : utf8_sequence_length(text, at);
    if (length == 0 || (length == 1 && needs_escape(byte))) {
      append_escape(out, byte);  // a byte outside UTF-8, such as a name in another encoding
      // Stepping one byte, not a whole failed sequence, lets a well-formed character right after a
      // bad byte still be found.
      ++at;
    } else {
      out.append(text, at, length);
      at += length;
    }
  }
  return out + "\"";
}

bool is_utf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length =
        static_cast<unsigned char>(text[at]) < 0x80 ? 1 : utf8_sequence_length(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::string base64(std::string_view bytes) {
  static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
    unsigned long group = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      unsigned long byte = i < count ? static_cast<unsigned char>(bytes[at + i]) : 0;
      group = group << 8 | byte;
    }
    for (std::size_t i = 0; i < 4; ++i) {
      // `count` bytes fill count + 1 digits and the rest is padding: the single byte 0x4D makes
      // the group 0x4D0000, whose first six-bit parts, 19 and 16, give "TQ==".
      out += i <= count ? digits[(group >> (18 - 6 * i)) & 0x3F] : '=';
    }
  }
  return out;
}

std::string json_name_member(const char* key, const std::string& name) {
  // The key is written unescaped, so it must hold nothing that needs escaping.
  std::string member = std::string("\"") + key + "\":" + json_string(name);
  if (!is_utf8(name)) member += std::string(",\"") + key + "_base64\":\"" + base64(name) + "\"";
  return member;
}

}  // namespace seqlist::check
