#include "rebuild/text_encoding.h"

#include <algorithm>

#include "tables/status_labels.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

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

#ifdef _WIN32
bool shift_jis_from_utf8(std::string_view text, std::string& sjis) {
  constexpr UINT shift_jis = 932;
  int size = static_cast<int>(text.size());
  int wide = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
  if (size > 0 && wide == 0) return false;
  std::wstring chars(static_cast<std::size_t>(wide), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, chars.data(), wide);
  BOOL lost = FALSE;
  int bytes = WideCharToMultiByte(shift_jis, 0, chars.data(), wide, nullptr, 0, nullptr, &lost);
  if (lost) return false;
  sjis.assign(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(shift_jis, 0, chars.data(), wide, sjis.data(), bytes, nullptr, nullptr);
  return true;
}
#else
bool shift_jis_from_utf8(std::string_view text, std::string& sjis) {
  iconv_t convert = iconv_open("SHIFT_JIS", "UTF-8");
  if (convert == reinterpret_cast<iconv_t>(-1)) return false;
  // Shift_JIS never takes more bytes for a character than UTF-8.
  sjis.assign(text.size(), '\0');
  char* in = const_cast<char*>(text.data());
  std::size_t in_left = text.size();
  char* out = sjis.data();
  std::size_t out_left = sjis.size();
  bool done = iconv(convert, &in, &in_left, &out, &out_left) != static_cast<std::size_t>(-1);
  iconv_close(convert);
  sjis.resize(sjis.size() - out_left);
  return done;
}
#endif

}  // namespace seqlist::rebuild
