// Ready-made fields of the event lines: the channel field, the short delta-time columns and
// the percussion names, made when compiling or once per run, so that each is written as one
// fixed copy instead of being formed or measured for every event.
#pragma once

#include <array>
#include <cstddef>

#include "tables/note_tables.h"

namespace seqlist {

// Every channel status label, like the running-status mark "-----", has five characters: copied
// as a fixed count, it takes two moves instead of a length search and a library copy.
inline constexpr std::size_t channel_label_length = 5;

// "ch=%x " for each channel index.
inline constexpr std::size_t channel_field_length = 5;
struct channel_fields {
  char text[16][channel_field_length];
};

constexpr channel_fields make_channel_fields() {
  constexpr char hex_digits[] = "0123456789abcdef";
  channel_fields fields{};
  for (int channel = 0; channel < 16; ++channel) {
    char* field = fields.text[channel];
    field[0] = 'c';
    field[1] = 'h';
    field[2] = '=';
    field[3] = hex_digits[channel];
    field[4] = ' ';
  }
  return fields;
}
inline constexpr channel_fields channel_field = make_channel_fields();

// "ch=%x " and the label, for each channel status with its label and with the running-status
// mark "-----", each in a padded block: one fixed copy per event, found by the status less 0x80
// that also tells whether the status is a channel status.
inline constexpr std::size_t channel_text_length = channel_field_length + channel_label_length;
inline constexpr int channel_status_count = 0xF0 - 0x80;
struct channel_texts {
  char status[channel_status_count][16];
  char running[channel_status_count][16];
};

channel_texts make_channel_texts();

// The channel texts, made when the program starts from the status labels.
inline const channel_texts channel_text = make_channel_texts();

// "%9ld " for the delta times 0 to 999, which are most of them, each in a padded block.
inline constexpr int short_delta_count = 1000;
inline constexpr std::size_t delta_column_length = 10;
struct delta_columns {
  char text[short_delta_count][16];
};

constexpr delta_columns make_delta_columns() {
  delta_columns columns{};
  for (int delta = 0; delta < short_delta_count; ++delta) {
    char* column = columns.text[delta];
    for (std::size_t i = 0; i < delta_column_length; ++i) column[i] = ' ';
    int rest = delta;
    std::size_t i = delta_column_length - 1;
    do {
      column[--i] = static_cast<char>('0' + rest % 10);
      rest /= 10;
    } while (rest != 0);
  }
  return columns;
}
inline constexpr delta_columns delta_column = make_delta_columns();

// The label of each system status 0xF0 to 0xFF, by its low four bits, in a padded block with its
// length. The longest label has 16 characters.
struct system_label_field {
  char text[32];
  std::size_t length;
};
using system_label_table = std::array<system_label_field, 16>;

system_label_table make_system_label_fields();

// The system labels, made when the program starts from the status labels.
inline const system_label_table system_label_fields = make_system_label_fields();

// " %s" with a percussion name, kept in a padded block with its length. The longest name has
// 23 characters, well inside the block.
struct percussion_field {
  char text[32];
  std::size_t length;
};
inline constexpr int percussion_key_count = last_percussion_key - first_percussion_key + 1;
using percussion_field_table = std::array<percussion_field, percussion_key_count>;

percussion_field_table make_percussion_fields();

// The percussion fields, made when the program starts, so that a drum note pays no test of
// whether they are made yet.
inline const percussion_field_table percussion_fields = make_percussion_fields();

}  // namespace seqlist
