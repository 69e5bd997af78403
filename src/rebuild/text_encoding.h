// Whether a listing's Japanese was converted from Shift_JIS to UTF-8 (as with
// `iconv -f SHIFT_JIS -t UTF-8`), so that a rebuild turns its texts back into the file's
// Shift_JIS bytes (rebuild/shift_jis_text.h).
#pragma once

#include <string_view>

namespace seqlist::rebuild {

// Whether the listing whose first part is `head` was converted: decided once, by the first of
// the Japanese labels of system messages and general-purpose controllers that stands in it
// where seqlist writes such a label, in UTF-8 or in Shift_JIS. A listing without any keeps its
// texts as they stand.
bool listing_converted_to_utf8(std::string_view head);

}  // namespace seqlist::rebuild
