#include "rebuild/text_encoding.h"

#include <algorithm>

#include "tables/status_labels.h"

namespace seqlist::rebuild {
namespace {

// "汎用操作", the label of the general-purpose controllers, in Shift_JIS and in UTF-8.
constexpr std::string_view general_purpose_sjis = "\x94\xc4\x97p\x91\x80\x8d\xec";
constexpr std::string_view general_purpose_utf8 =
    "\xe6\xb1\x8e\xe7\x94\xa8\xe6\x93\x8d\xe4\xbd\x9c";

// True when what comes before `at` is where seqlist writes a label: the time column of an
// event line ("%9ld ") or the value of a control change (" v=%3d ").
bool at_label_place(std::string_view head, std::size_t at) {
  if (at >= 7 && head.compare(at - 7, 3, " v=") == 0 && head[at - 1] == ' ') return true;
  if (at == 0 || head[at - 1] != ' ') return false;
  std::size_t i = at - 1;
  std::size_t digits = 0;
  while (i > 0 && static_cast<unsigned>(head[i - 1] - '0') < 10) --i, ++digits;
  if (digits == 0) return false;
  if (i > 0 && head[i - 1] == '-') --i;
  while (i > 0 && head[i - 1] == ' ') --i;
  return i == 0 || head[i - 1] == '\n';
}

// Where `label` first stands at a label's place in `head`, or npos.
std::size_t first_at_label_place(std::string_view head, std::string_view label) {
  for (std::size_t at = head.find(label); at != std::string_view::npos;
       at = head.find(label, at + 1)) {
    if (at_label_place(head, at)) return at;
  }
  return std::string_view::npos;
}

// Where the first of the Japanese labels stands in `head`: those among `labels` (a label of
// plain letters is the same in both encodings) and `general_purpose`.
std::size_t first_japanese_label(std::string_view head, const char* const (&labels)[16],
                                 std::string_view general_purpose) {
  std::size_t first = first_at_label_place(head, general_purpose);
  for (const char* label : labels) {
    if (label != nullptr && static_cast<unsigned char>(label[0]) >= 0x80) {
      first = std::min(first, first_at_label_place(head, label));
    }
  }
  return first;
}

}  // namespace

bool listing_converted_to_utf8(std::string_view head) {
  return first_japanese_label(head, system_status_labels_utf8, general_purpose_utf8) <
         first_japanese_label(head, system_status_labels, general_purpose_sjis);
}

}  // namespace seqlist::rebuild
