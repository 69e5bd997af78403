/*
 * Builds the text tables behind the header's inline constants, copying labels into fixed-size
 * blocks so that writing an event line needs no formatting or length search.
 */
#include "scan/event_line_fields.h"

#include <algorithm>
#include <cstring>

#include "tables/status_labels.h"

namespace seqlist {
namespace {

// "ch=%x " with the channel index, then the five characters of `label`.
void put_channel_text(char* text, int channel, const char* label) {
  std::memcpy(text, channel_field.text[channel], channel_field_length);
  std::memcpy(text + channel_field_length, label, channel_label_length);
}

}  // namespace

channel_texts make_channel_texts() {
  channel_texts texts{};
  for (int status = 0x80; status < 0xF0; ++status) {
    // Status 0x93 fills row 0x13 with channel 3 and label index 9 - 8 = 1.
    put_channel_text(texts.status[status - 0x80], status & 0x0F,
                     channel_status_labels[(status >> 4) - 8]);
    put_channel_text(texts.running[status - 0x80], status & 0x0F, "-----");
  }
  return texts;
}

system_label_table make_system_label_fields() {
  system_label_table all{};
  for (int low = 0; low < 16; ++low) {
    // A label longer than the block is cut; the stored length, not a terminator, marks its end.
    std::size_t length = std::min(std::strlen(system_status_labels[low]), sizeof all[low].text);
    std::memcpy(all[low].text, system_status_labels[low], length);
    all[low].length = length;
  }
  return all;
}

percussion_field_table make_percussion_fields() {
  percussion_field_table all{};
  for (int i = 0; i < percussion_key_count; ++i) {
    // The leading space takes one of the 32 bytes, so a name gets at most 31; the stored length
    // counts the space.
    std::size_t length = std::min(std::strlen(percussion_names[i]), sizeof all[i].text - 1);
    all[i].text[0] = ' ';
    std::memcpy(all[i].text + 1, percussion_names[i], length);
    all[i].length = length + 1;
  }
  return all;
}

}  // namespace seqlist
