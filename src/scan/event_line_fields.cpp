#include "scan/event_line_fields.h"

#include <algorithm>
#include <cstring>

namespace seqlist {

percussion_field_table make_percussion_fields() {
  percussion_field_table all{};
  for (int i = 0; i < percussion_key_count; ++i) {
    std::size_t length = std::min(std::strlen(percussion_names[i]), sizeof all[i].text - 1);
    all[i].text[0] = ' ';
    std::memcpy(all[i].text + 1, percussion_names[i], length);
    all[i].length = length + 1;
  }
  return all;
}

}  // namespace seqlist
