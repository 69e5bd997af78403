// The project's own Shift_JIS conversion: every byte string comes back from its UTF-8 text, and
// the characters are the platform converter's wherever both have one.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "rebuild/shift_jis_text.h"
#include "tables/shift_jis_table.h"

#ifdef _WIN32
#include <windows.h>
#elif !defined(__EMSCRIPTEN__)
#include <iconv.h>
#endif

namespace seqlist::rebuild {
namespace {

std::string bytes_of_code(unsigned code) {
  return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

// The WebAssembly build runs neither test that uses it.
[[maybe_unused]] bool lead_byte(unsigned byte) {
  return (byte >= 0x81 && byte <= 0x9F) || byte >= 0xE0;
}

// The Shift_JIS of `text`, which must convert.
std::string encoded(const std::string& text) {
  std::string sjis;
  EXPECT_TRUE(shift_jis_from_utf8(text, sjis)) << text;
  return sjis;
}

struct conversion_case {
  std::string sjis;
  std::string utf8;
};

TEST(ShiftJis, BytesAreShownAsTheirCharactersOrAsEscapes) {
  const conversion_case cases[] = {
      {"\x83T\x83\x93\x83v\x83\x8b", "\xe3\x82\xb5\xe3\x83\xb3\xe3\x83\x97\xe3\x83\xab"},
      {"\\~\r\n\t", "\\~\r\n\t"},                                // ASCII, controls too
      {"\xb1\xdf\xa1", "\xef\xbd\xb1\xef\xbe\x9f\xef\xbd\xa1"},  // halfwidth kana
      {"\x81\x60", "\xe3\x80\x9c"},                              // JIS's wave dash
      {"\x87\x40\xfa\x5c", "\xe2\x91\xa0\xe7\xba\x8a"},          // NEC and IBM codes
      {"\x81", "\xef\x9e\x81"},                                  // lone lead byte
      {"\x81\x7f", "\xef\x9e\x81\x7f"},                          // bad trail read afresh
      {"\x85\x82\xa0", "\xef\x9e\x85\xe3\x81\x82"},  // a lead byte as the trail starts anew
      {"\x80\xa0\xfd\xff", "\xef\x9e\x80\xef\x9e\xa0\xef\x9f\xbd\xef\x9f\xbf"},
      {"\xf0\x40", "\xef\x9f\xb0@"},  // user-defined area
      {"\xed\x40", "\xef\x9f\xad@"},  // NEC-selected IBM code, which IBM's 0xFA5C has
      {"\x85\x40", "\xef\x9e\x85@"},  // unassigned
  };
  for (const conversion_case& c : cases) {
    EXPECT_EQ(display_from_shift_jis(c.sjis), c.utf8) << c.sjis;
    EXPECT_EQ(encoded(c.utf8), c.sjis) << c.utf8;
  }
}

TEST(ShiftJis, OtherConvertersFormsOfTheSameCodesAreRead) {
  const conversion_case cases[] = {
      {"\x5c\x7e", "\xc2\xa5\xe2\x80\xbe"},  // glibc's yen sign and overline
      {"\x81\x60\x81\x61\x81\x7c", "\xef\xbd\x9e\xe2\x88\xa5\xef\xbc\x8d"},  // code page 932's
      {"\x81\x91\x81\x92\x81\xca", "\xef\xbf\xa0\xef\xbf\xa1\xef\xbf\xa2"},
      {"\xf0\x40\xf0\x7e\xf0\x80\xf9\xfc", "\xee\x80\x80\xee\x80\xbe\xee\x80\xbf\xee\x9d\x97"},
  };
  for (const conversion_case& c : cases) EXPECT_EQ(encoded(c.utf8), c.sjis) << c.utf8;
}

TEST(ShiftJis, TextsThatShiftJisCannotHoldAreRefused) {
  const std::string cases[] = {
      "\xe2\x82\xac",      // euro sign
      "\xf0\x9f\x8e\xb5",  // outside the Basic Multilingual Plane
      "\xee\x9d\x98",      // past the user-defined area
      "\xef\x9d\xbf",      // below the escapes of bytes
      "\xc0\xaf",          // overlong
      "\xe0\x80\xaf",      // overlong
      "\xed\xa0\x80",      // surrogate
      "a\xe3\x81",         // cut short
      "\x80",              // continuation byte alone
      "\x83T",             // Shift_JIS
  };
  std::string sjis;
  for (const std::string& text : cases) EXPECT_FALSE(shift_jis_from_utf8(text, sjis)) << text;
}

// The lookup by code needs code order; the way back needs one code per character.
TEST(ShiftJis, TheTableIsInCodeOrderAndEachCharacterHasOneCode) {
  std::set<char16_t> characters;
  for (std::size_t i = 0; i < shift_jis_pair_count; ++i) {
    const shift_jis_pair& pair = shift_jis_pairs[i];
    if (i > 0) {
      EXPECT_LT(shift_jis_pairs[i - 1].code, pair.code) << i;
    }
    EXPECT_TRUE(characters.insert(pair.character).second) << pair.code;
    EXPECT_FALSE(pair.code >= 0xF040 && pair.code <= 0xF9FC) << pair.code;
  }
}

TEST(ShiftJis, EveryOneAndTwoByteStringComesBack) {
  for (unsigned byte = 0; byte < 0x100; ++byte) {
    std::string bytes(1, static_cast<char>(byte));
    ASSERT_EQ(encoded(display_from_shift_jis(bytes)), bytes) << byte;
  }
  for (unsigned code = 0; code < 0x10000; ++code) {
    std::string bytes = bytes_of_code(code);
    ASSERT_EQ(encoded(display_from_shift_jis(bytes)), bytes) << code;
  }
}

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
// `bytes` converted by glibc's iconv from `encoding` into UTF-8 `text`; false when refused.
bool iconv_to_utf8(const char* encoding, const std::string& bytes, std::string& text) {
  iconv_t convert = iconv_open("UTF-8", encoding);
  if (convert == reinterpret_cast<iconv_t>(-1)) return false;
  text.assign(bytes.size() * 3, '\0');
  char* in = const_cast<char*>(bytes.data());
  std::size_t in_left = bytes.size();
  char* out = text.data();
  std::size_t out_left = text.size();
  bool done = iconv(convert, &in, &in_left, &out, &out_left) != static_cast<std::size_t>(-1);
  iconv_close(convert);
  text.resize(text.size() - out_left);
  return done;
}

// Each double-byte code glibc's SHIFT_JIS decodes has its character, and the whole text of
// them and of the single bytes, as glibc writes it, converts back to the bytes.
TEST(ShiftJisAgainstGlibc, ShiftJisCodesHaveGlibcsCharacters) {
  std::string all_codes;
  std::string text;
  for (unsigned code = 0; code < 0x10000; ++code) {
    std::string bytes = code < 0x100 ? bytes_of_code(code).substr(1) : bytes_of_code(code);
    if ((code >= 0x100 && !lead_byte(code >> 8)) || !iconv_to_utf8("SHIFT_JIS", bytes, text)) {
      continue;
    }
    if (code >= 0x100) {
      EXPECT_EQ(display_from_shift_jis(bytes), text) << code;
    }
    all_codes += bytes;
  }
  ASSERT_TRUE(iconv_to_utf8("SHIFT_JIS", all_codes, text));
  EXPECT_EQ(encoded(text), all_codes);
}

TEST(ShiftJisAgainstGlibc, CodesGlibcsShiftJisLacksHaveItsCp932Characters) {
  std::string text;
  for (std::size_t i = 0; i < shift_jis_pair_count; ++i) {
    std::string bytes = bytes_of_code(shift_jis_pairs[i].code);
    if (iconv_to_utf8("SHIFT_JIS", bytes, text)) continue;
    ASSERT_TRUE(iconv_to_utf8("CP932", bytes, text)) << shift_jis_pairs[i].code;
    EXPECT_EQ(display_from_shift_jis(bytes), text) << shift_jis_pairs[i].code;
  }
}
#endif

#ifdef _WIN32
// The UTF-8 of the one character code page 932 decodes `bytes` to, into `text`; false unless
// it encodes that character back to the same bytes.
bool cp932_round_trip(const std::string& bytes, std::string& text) {
  constexpr UINT cp932 = 932;
  wchar_t wide[2];
  int size = static_cast<int>(bytes.size());
  if (MultiByteToWideChar(cp932, MB_ERR_INVALID_CHARS, bytes.data(), size, wide, 2) != 1) {
    return false;
  }
  char back[2];
  BOOL lost = FALSE;
  int back_size =
      WideCharToMultiByte(cp932, WC_NO_BEST_FIT_CHARS, wide, 1, back, 2, nullptr, &lost);
  if (lost || std::string(back, static_cast<std::size_t>(back_size)) != bytes) return false;
  char utf8[3];
  int utf8_size = WideCharToMultiByte(CP_UTF8, 0, wide, 1, utf8, 3, nullptr, nullptr);
  text.assign(utf8, static_cast<std::size_t>(utf8_size));
  return true;
}

// Code page 932's character of each of its double-byte codes converts to the code, and is the
// one shown but for the codes where the table follows JIS X 0208 and for the user-defined area,
// whose bytes are shown as escapes.
TEST(ShiftJisAgainstCodePage932, CodesHaveItsCharactersButWhereTheTableFollowsJis) {
  const std::vector<unsigned> follows_jis = {0x8160, 0x8161, 0x817C, 0x8191, 0x8192, 0x81CA};
  std::vector<unsigned> departures;
  std::string text;
  for (unsigned code = 0x8100; code < 0x10000; ++code) {
    std::string bytes = bytes_of_code(code);
    if (!lead_byte(code >> 8) || !cp932_round_trip(bytes, text)) continue;
    EXPECT_EQ(encoded(text), bytes) << code;
    bool user_defined = code >= 0xF040 && code <= 0xF9FC;
    if (!user_defined && display_from_shift_jis(bytes) != text) departures.push_back(code);
  }
  EXPECT_EQ(departures, follows_jis);
}
#endif

}  // namespace
}  // namespace seqlist::rebuild
