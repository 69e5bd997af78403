// Texts of a listing between their Shift_JIS bytes and UTF-8, losslessly and alike on every
// platform, through the project's own table (tables/shift_jis_table.h).
#pragma once

#include <string>
#include <string_view>

namespace seqlist::rebuild {

// The UTF-8 text of Shift_JIS `bytes`. Each byte that starts no character (a lone lead byte, a
// lead byte with a bad trail, 0x80, 0xA0, 0xFD-0xFF) becomes U+F700 + byte, a private-use
// character, and the next byte is read afresh; control characters stay as they are.
std::string display_from_shift_jis(std::string_view bytes);

// The Shift_JIS bytes of UTF-8 `text` into `sjis`: the inverse of display_from_shift_jis, which
// also takes the characters other converters write for the same codes (glibc's U+00A5 and
// U+203E for 0x5C and 0x7E, code page 932's U+FF5E for 0x8160 and the like, its user-defined
// U+E000-U+E757 for 0xF040-0xF9FC). False when the text is not UTF-8 of characters that
// Shift_JIS holds.
bool shift_jis_from_utf8(std::string_view text, std::string& sjis);

}  // namespace seqlist::rebuild
