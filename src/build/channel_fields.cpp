#include "build/event_kinds.h"
#include "build/track_ends.h"

namespace seqlist::build {
namespace {

struct channel_form {
  field_form first;
  field_form second;  // key empty when the message has one data byte
};

// By status 0x80 to 0xE0: note off, note on, key pressure, control change, program change,
// channel pressure, pitch bend.
constexpr channel_form channel_forms[7] = {
    {{"k=x", true}, {"v=x", true}}, {{"k=x", true}, {"v=x", true}}, {{"k=x", true}, {"v=x", true}},
    {{"p=", false}, {"v=", false}}, {{"p=", false}, {{}, false}},   {{"v=", false}, {{}, false}},
    {{"l=x", true}, {"m=x", true}},
};

}  // namespace

int read_byte_field(line_reader& r, field_form form, const char* what) {
  r.skip_blanks();
  if (!r.take(form.key)) r.fail("expected " + std::string(form.key));
  return form.hex ? byte_from_hex(r.hex(what), r, what)
                  : byte_from_decimal(r.decimal(what), r, what);
}

int read_first_byte(build_context& ctx, line_reader& r, field_form form, bool running) {
  if (!running) take_track_ends(ctx, r, read_point::field);
  int byte = read_byte_field(r, form, "the first data byte");
  if (running && byte >= 128) {
    r.fail("a running-status event cannot begin with a byte of 128 or more");
  }
  return byte;
}

void build_channel_fields(build_context& ctx, line_reader& r, int status, bool running) {
  const channel_form& form = channel_forms[(status >> 4) - 8];
  ctx.data(read_first_byte(ctx, r, form.first, running));
  if (form.second.key.empty()) return;
  take_track_ends(ctx, r, read_point::field);
  ctx.data(read_byte_field(r, form.second, "the second data byte"));
}

}  // namespace seqlist::build
