#include "web/timed_messages.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "web/exclusive_packets.h"

namespace seqlist::web {
namespace {

constexpr unsigned program_change = 0xC0;
constexpr unsigned control_change = 0xB0;
constexpr std::uint8_t first_mode_message = 120;  // All Sound Off and after: not chased
constexpr int kept_whole = -1;
constexpr int not_chased = -2;

// The controllers that choose a parameter and set it: they mean something only in their row.
bool sets_parameter(std::uint8_t controller) {
  return controller == 6 || controller == 38 || (controller >= 96 && controller <= 101);
}

// What the `size` bytes of a message set for the messages after it, so that a later one of the
// same setting replaces it: a program or controller of a channel. Every exclusive message and
// parameter setting is kept on its own. An escape packet is told by the bytes it sends.
int setting_of(const std::uint8_t* bytes, std::uint32_t size) {
  unsigned kind = bytes[0] & 0xF0u;
  if (kind == program_change) return bytes[0];
  if (kind == control_change && size >= 2 && sets_parameter(bytes[1])) return kept_whole;
  if (kind == control_change && size >= 2 && bytes[1] < first_mode_message) {
    return bytes[0] << 8 | bytes[1];
  }
  return bytes[0] == 0xF0 ? kept_whole : not_chased;
}

}  // namespace

void message_gatherer::event(std::int64_t track, const strict::event& e, long line,
                             const song_clock& clock) {
  // An escape packet sends its bytes as they stand, without the F7; one of none sends nothing.
  bool escape = e.status == 0xF7;
  if (e.is_meta() || (escape && e.size == 0)) return;
  if (from_line_ > 0 && line >= from_line_ && (start_line_ == 0 || line < start_line_)) {
    start_line_ = line;
  }
  std::uint64_t due = e.tick + (e.status == 0xF0 ? continuation_ticks(file_, e) : 0);
  messages_.push_back({clock.song_of(track), due, track, line,
                       static_cast<std::uint32_t>(bytes_.size()),
                       static_cast<std::uint32_t>(e.size + (escape ? 0 : 1))});
  if (!escape) bytes_.push_back(e.status);
  bytes_.insert(bytes_.end(), e.data, e.data + e.size);
}

std::vector<message_gatherer::message> message_gatherer::in_force(std::size_t start) const {
  std::vector<message> kept;
  std::set<int> set_later;
  for (std::size_t i = start; i-- > 0;) {
    int setting = setting_of(&bytes_[messages_[i].at], messages_[i].size);
    if (setting == not_chased || (setting >= 0 && !set_later.insert(setting).second)) continue;
    kept.push_back(messages_[i]);
  }
  std::reverse(kept.begin(), kept.end());
  return kept;
}

void message_gatherer::append(std::string& out, const message& m, double ms) const {
  auto line = static_cast<std::int32_t>(m.line);
  char head[16];
  std::memcpy(head, &ms, 8);
  std::memcpy(head + 8, &line, 4);
  std::memcpy(head + 12, &m.size, 4);
  out.append(head, sizeof head);
  out.append(reinterpret_cast<const char*>(&bytes_[m.at]), m.size);
  out.append((8 - m.size % 8) % 8, '\0');
}

std::string message_gatherer::finish(const song_clock& clock) {
  // A divided exclusive message, due later than it was read, takes its place in its song at its
  // due tick, in track order there; each track's messages keep their file order.
  std::stable_sort(messages_.begin(), messages_.end(), [](const message& a, const message& b) {
    if (a.song != b.song) return a.song < b.song;
    return a.tick != b.tick ? a.tick < b.tick : a.track < b.track;
  });
  std::size_t start = 0;
  if (from_line_ > 0) {
    start = static_cast<std::size_t>(
        std::find_if(messages_.begin(), messages_.end(),
                     [this](const message& m) { return m.line == start_line_; }) -
        messages_.begin());
  }
  std::string out;
  for (const message& m : in_force(start)) append(out, m, 0.0);
  auto seconds = [&clock](const message& m) { return clock.seconds(m.song, m.tick); };
  double start_seconds = start < messages_.size() ? seconds(messages_[start]) : 0.0;
  for (std::size_t i = start; i < messages_.size(); ++i) {
    append(out, messages_[i], (seconds(messages_[i]) - start_seconds) * 1000.0);
  }
  return out;
}

}  // namespace seqlist::web
