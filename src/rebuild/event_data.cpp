#include "rebuild/event_data.h"

#include <string>

namespace seqlist::rebuild {
namespace {

// Under --standard, a listed length of 128 or more that counts the data shown: a reader of
// variable-length quantities takes its one byte for the first of several, so it is written as
// one. Under running status that byte would stand in status position: the status is written
// out before it.
[[gnu::noinline, gnu::cold]] void write_long_length(build_context& ctx, int listed, bool running) {
  ctx.report(strict::finding_kind::long_length, ctx.out.position(),
             "length " + std::to_string(listed) +
                 " listed as one byte, which the listing reads out of step",
             std::string("written as a variable-length quantity; the music may differ from the "
                         "original, and ") +
                 kept_by_seqcheck);
  std::int64_t start = ctx.out.position();
  if (running) ctx.out.put(static_cast<std::uint8_t>(ctx.last_status));
  put_variable_length(ctx.out, static_cast<std::uint32_t>(listed));
  ctx.bytes_added += ctx.out.position() - start - 1;
}

bool rewrites_long_lengths(const rebuild_options& options) {
  return options.standard && !options.long_lengths_as_listed;
}

// The length of data the listing shows `count` bytes of: as listed where it counts them, else
// the count as a variable-length quantity (at most 127 under running status, where the length
// byte stands in status position).
void write_data_length(build_context& ctx, const line_reader& r, int listed, std::size_t count,
                       bool running) {
  if (static_cast<std::size_t>(listed) == count) {
    if (listed >= 128 && rewrites_long_lengths(ctx.options)) {
      return write_long_length(ctx, listed, running);
    }
    return ctx.out.put(static_cast<std::uint8_t>(listed));
  }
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
