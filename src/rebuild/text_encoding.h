// Texts of a listing whose Japanese was converted from Shift_JIS to UTF-8 (as with
// `iconv -f SHIFT_JIS -t UTF-8`), which a rebuild turns back into the file's Shift_JIS bytes.
#pragma once

#include <string>
#include <string_view>

namespace seqlist::rebuild {

// Whether the listing whose first part is `head` was converted: decided once, by the first of
// the Japanese labels of system messages and general-purpose controllers that stands in it
// where seqlist writes such a label, in UTF-8 or in Shift_JIS. A listing without any keeps its
// texts as they stand.
bool listing_converted_to_utf8(std::string_view head);

// The Shift_JIS bytes of UTF-8 `text` into `sjis`; false when the text is not UTF-8 of
// characters that Shift_JIS holds.
bool shift_jis_from_utf8(std::string_view text, std::string& sjis);

}  // namespace seqlist::rebuild
