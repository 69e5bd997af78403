// Counts the newlines in a stretch of text, sixteen bytes at a time where the machine allows:
// listings run to hundreds of megabytes, and their lines are counted to place what is found.
#pragma once

namespace seqlist::rebuild {

// The newlines in [begin, end).
long count_newlines(const char* begin, const char* end);

}  // namespace seqlist::rebuild
