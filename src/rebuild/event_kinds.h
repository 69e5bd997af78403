// The data fields of each kind of event, shared by the lines with a status of their own and
// those under running status.
#pragma once

#include <string_view>

#include "rebuild/build_context.h"

namespace seqlist::rebuild {

// A field of a data byte: its key ("k=x") and whether its value is hexadecimal.
struct field_form {
  std::string_view key;
  bool hex;
};

// Reads a data byte's field; -1 where it shows a missing byte. Inline, since most fields of a
// listing come through here, and the key is then compared as the constant it is.
[[gnu::always_inline]] inline int read_byte_field(line_reader& r, field_form form,
                                                  const char* what) {
  r.skip_blanks();
  if (!r.take(form.key)) r.fail_expected(form.key.data());
  return form.hex ? byte_from_hex(r.hex(what), r, what)
                  : byte_from_decimal(r.decimal(what), r, what);
}

// The first data byte of an event: read after its status byte, where a track end may come
// before it, or under running status from the status position, where it is below 128.
int read_first_byte(build_context& ctx, line_reader& r, field_form form, bool running);

// The index (status / 16 - 8) of the channel message whose five-character label starts at
// `p`, which holds at least five bytes; -1 when none does.
int channel_label_index(const char* p);

// The fields of a channel message of `status`.
void build_channel_fields(build_context& ctx, line_reader& r, int status, bool running);

// The fields of a system event of `status` (0xF0 to 0xFF).
void build_system_fields(build_context& ctx, line_reader& r, int status, bool running);

// The data of an exclusive event of `status` (0xF0 or 0xF7) and the listed `length`, and
// its length.
void build_exclusive_fields(build_context& ctx, line_reader& r, int status, int length,
                            bool running);

// The fields of a meta event of `type`, from its length on.
void build_meta_fields(build_context& ctx, line_reader& r, int type);

}  // namespace seqlist::rebuild
