#include "rebuild/event_data.h"

namespace seqlist::rebuild {
namespace {

// The length of data the listing shows `count` bytes of: as listed where it counts them, else
// the count as a variable-length quantity (at most 127 under running status, where the length
// byte stands in status position).
void write_data_length(build_context& ctx, const line_reader& r, int listed, std::size_t count,
                       bool running) {
  if (static_cast<std::size_t>(listed) == count)
    return ctx.out.put(static_cast<std::uint8_t>(listed));
  if (running && count >= 128) r.fail("a running-status event holds at most 127 data bytes");
  put_variable_length(ctx.out, static_cast<std::uint32_t>(count));
}

}  // namespace

event_data::event_data(build_context& ctx, int listed_length) : ctx_(ctx), listed_(listed_length) {
  ctx_.event_bytes.clear();
  if (ctx_.options.keep_lengths) ctx_.out.put(static_cast<std::uint8_t>(listed_));
}

void event_data::add(std::uint8_t byte) {
  if (ctx_.options.keep_lengths) {
    ctx_.out.put(byte);
  } else {
    ctx_.event_bytes.push_back(byte);
  }
}

void event_data::add(const std::uint8_t* bytes, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) add(bytes[i]);
}

void event_data::write_cut_short() {
  if (ctx_.options.keep_lengths) return;
  ctx_.out.put(static_cast<std::uint8_t>(listed_));
  ctx_.out.put(ctx_.event_bytes.data(), ctx_.event_bytes.size());
}

void event_data::finish(const line_reader& r, bool running) {
  if (ctx_.options.keep_lengths) return;
  write_data_length(ctx_, r, listed_, ctx_.event_bytes.size(), running);
  ctx_.out.put(ctx_.event_bytes.data(), ctx_.event_bytes.size());
}

}  // namespace seqlist::rebuild
