// Writes a large, valid Standard MIDI File for measuring the listing's speed:
//   make_large_midi (--events N | --bytes N) [--tracks T] [--mix real] OUTPUT.mid
// The file is a format-1 file of T tracks (8 by default) holding about N events, or about N
// bytes, made of phrases like those of real songs: chords and drum hits with and without running
// status, controller and pitch-bend curves, program changes, pressure, meta texts, tempo and
// signatures, and short exclusive messages. With --mix real, about 2 % of the events are metas
// (tempo, texts and markers, time and key signatures, Japanese ones among them, in Shift_JIS) and
// 2 % short exclusive messages (Roland GS, Yamaha XG and universal ones), as in songs made for
// sound modules; the tracks are named in Japanese. The bytes depend on the arguments alone: a
// fixed seed and a generator of its own (no library distribution) give the same file on every
// machine.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "sample/variable_length.h"

namespace {

using bytes = std::vector<std::uint8_t>;

// splitmix64: small, fast and fully specified, so the file never depends on the library.
class random_source {
 public:
  explicit random_source(std::uint64_t seed) : state_(seed) {}
  // A number from 0 to n - 1.
  std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(next() % n); }
  std::uint8_t byte_in(int low, int high) {
    return static_cast<std::uint8_t>(
        low + static_cast<int>(below(static_cast<std::uint32_t>(high - low + 1))));
  }

 private:
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  std::uint64_t state_;
};

// How a track's writer stores its events: whether it leaves out a repeated status byte
// (running status), and whether it ends notes with note-off or with note-on of velocity 0.
struct track_style {
  bool running_status;
  bool note_off_status;
};

// One track's events. Meta and exclusive events cancel running status, as the file format
// asks, so that every channel event after them carries its status again.
class track_builder {
 public:
  track_builder(random_source& random, std::uint8_t channel, track_style style)
      : random_(random), channel_(channel), style_(style) {}

  void channel_event(std::uint32_t delta, std::uint8_t kind,
                     std::initializer_list<std::uint8_t> data) {
    delta_time(delta);
    std::uint8_t status = static_cast<std::uint8_t>(kind | channel_);
    if (status != running_ || !style_.running_status) data_.push_back(status);
    running_ = status;
    data_.insert(data_.end(), data);
    ++events_;
  }
  void note_off(std::uint32_t delta, std::uint8_t key) {
    if (style_.note_off_status) return channel_event(delta, 0x80, {key, 64});
    channel_event(delta, 0x90, {key, 0});
  }
  void meta(std::uint32_t delta, std::uint8_t type, const bytes& payload) {
    delta_time(delta);
    data_.insert(data_.end(), {0xFF, type, static_cast<std::uint8_t>(payload.size())});
    data_.insert(data_.end(), payload.begin(), payload.end());
    running_ = 0;
    ++events_;
  }
  void sysex(std::uint32_t delta, std::initializer_list<std::uint8_t> message) {
    delta_time(delta);
    data_.insert(data_.end(), {0xF0, static_cast<std::uint8_t>(message.size())});
    data_.insert(data_.end(), message);
    running_ = 0;
    ++events_;
  }
  random_source& random() { return random_; }
  std::uint8_t channel() const { return channel_; }
  std::uint64_t events() const { return events_; }
  std::size_t size() const { return data_.size(); }
  const bytes& data() const { return data_; }

 private:
  void delta_time(std::uint32_t delta) { seqlist::sample::append_variable_length(data_, delta); }

  random_source& random_;
  std::uint8_t channel_;
  track_style style_;
  std::uint8_t running_ = 0;
  std::uint64_t events_ = 0;
  bytes data_;
};

// The rest before a phrase: mostly on the beat (480 ticks), sometimes a short gap or a long rest.
std::uint32_t phrase_gap(random_source& random) {
  std::uint32_t roll = random.below(100);
  if (roll < 30) return 0;
  if (roll < 60) return 1 + random.below(127);
  if (roll < 98) return 240 * (1 + random.below(8));
  return 16384 + random.below((1u << 21) - 16384);
}

bytes random_text(random_source& random) {
  static const char* const words[] = {"la",       "love",  "night", "verse",
                                      "chorus",   "yeah",  "sky",
                                      "\x89\xcc",  // 歌 (song) in Shift_JIS
                                      "100%",     "intro", "fill"};
  bytes text;
  for (std::uint32_t n = 1 + random.below(3); n > 0; --n) {
    const char* word = words[random.below(sizeof words / sizeof *words)];
    if (!text.empty()) text.push_back(' ');
    text.insert(text.end(), word, word + std::strlen(word));
  }
  return text;
}

// Words of the real mix's texts and markers, half of them Japanese in Shift_JIS.
bytes japanese_text(random_source& random) {
  static const char* const words[] = {"\x83\x43\x83\x93\x83\x67\x83\x8d",  // イントロ (intro)
                                      "A\x83\x81\x83\x8d",                 // Aメロ (verse)
                                      "\x83\x54\x83\x72",                  // サビ (chorus)
                                      "\x8a\xd4\x91\x74",                  // 間奏 (interlude)
                                      "\x93\x5d\x92\xb2",                  // 転調 (key change)
                                      "\x89\xcc",                          // 歌 (song)
                                      "intro",
                                      "verse",
                                      "chorus",
                                      "bridge",
                                      "solo",
                                      "ending"};
  bytes text;
  for (std::uint32_t n = 1 + random.below(2); n > 0; --n) {
    const char* word = words[random.below(sizeof words / sizeof *words)];
    if (!text.empty()) text.push_back(' ');
    text.insert(text.end(), word, word + std::strlen(word));
  }
  return text;
}

// A chord or a drum hit: one to four notes struck together, held, then released together.
void add_chord(track_builder& t, std::uint32_t gap) {
  random_source& random = t.random();
  bool drums = t.channel() == 9;
  std::uint8_t keys[4];
  std::uint32_t count = 1 + random.below(4);
  std::uint8_t root = drums ? random.byte_in(35, 78) : random.byte_in(36, 84);
  for (std::uint32_t i = 0; i < count; ++i) {
    keys[i] = static_cast<std::uint8_t>(root + (drums ? i : 4 * i - (i > 1)));
    t.channel_event(i == 0 ? gap : 0, 0x90, {keys[i], random.byte_in(40, 127)});
  }
  std::uint32_t length = drums ? 30 : 60 * (1 + random.below(8));
  for (std::uint32_t i = 0; i < count; ++i) t.note_off(i == 0 ? length : 0, keys[i]);
}

// A controller or pitch-bend curve: a run of small steps, as a wheel or a pedal sends them.
void add_curve(track_builder& t, std::uint32_t gap) {
  static const std::uint8_t controllers[] = {1, 7, 10, 11, 64, 91, 93, 74};
  random_source& random = t.random();
  bool bend = random.below(3) == 0;
  std::uint8_t number = controllers[random.below(sizeof controllers)];
  int value = random.byte_in(0, 127);
  int step = static_cast<int>(random.below(9)) - 4;
  for (std::uint32_t n = 4 + random.below(13); n > 0; --n) {
    value = (value + step) & 0x7F;
    std::uint8_t v = static_cast<std::uint8_t>(value);
    if (bend) {
      t.channel_event(gap, 0xE0, {random.byte_in(0, 127), v});
    } else {
      t.channel_event(gap, 0xB0, {number, v});
    }
    gap = 1 + random.below(20);
  }
}

// Bank select and program change, as at the start of a part.
void add_program(track_builder& t, std::uint32_t gap) {
  random_source& random = t.random();
  t.channel_event(gap, 0xB0, {0, random.byte_in(0, 3)});
  t.channel_event(0, 0xB0, {32, 0});
  t.channel_event(0, 0xC0, {random.byte_in(0, 127)});
}

void add_pressure(track_builder& t, std::uint32_t gap) {
  random_source& random = t.random();
  if (random.below(4) == 0) {
    t.channel_event(gap, 0xA0, {random.byte_in(36, 96), random.byte_in(0, 127)});
    return;
  }
  for (std::uint32_t n = 2 + random.below(6); n > 0; --n) {
    t.channel_event(gap, 0xD0, {random.byte_in(0, 127)});
    gap = 1 + random.below(30);
  }
}

void add_meta(track_builder& t, std::uint32_t gap) {
  static const std::uint8_t text_types[] = {0x01, 0x05, 0x05, 0x06, 0x07};
  random_source& random = t.random();
  std::uint32_t roll = random.below(10);
  if (roll < 6) {
    // Drawn in named steps, the text first, so that every compiler writes the same bytes.
    bytes text = random_text(random);
    std::uint8_t type = text_types[random.below(sizeof text_types)];
    return t.meta(gap, type, text);
  }
  if (roll < 8) return t.meta(gap, 0x51, {0x07, random.byte_in(0, 255), random.byte_in(0, 255)});
  if (roll < 9) return t.meta(gap, 0x58, {random.byte_in(2, 7), 0x02, 0x18, 0x08});
  t.meta(gap, 0x59, {random.byte_in(0, 7), random.byte_in(0, 1)});
}

// The real mix's metas: texts and markers, tempo changes, time and key signatures.
void add_real_meta(track_builder& t, std::uint32_t gap) {
  random_source& random = t.random();
  std::uint32_t roll = random.below(10);
  if (roll < 3) return t.meta(gap, 0x01, japanese_text(random));
  if (roll < 5) return t.meta(gap, 0x06, japanese_text(random));
  if (roll < 8) return t.meta(gap, 0x51, {0x07, random.byte_in(0, 255), random.byte_in(0, 255)});
  if (roll < 9) return t.meta(gap, 0x58, {random.byte_in(2, 7), 0x02, 0x18, 0x08});
  t.meta(gap, 0x59, {random.byte_in(0, 7), random.byte_in(0, 1)});
}

void add_sysex(track_builder& t, std::uint32_t gap) {
  random_source& random = t.random();
  std::uint8_t value = random.byte_in(0, 127);
  switch (random.below(5)) {
    case 0: {  // Roland GS: part level of a random part, with its checksum
      std::uint8_t part = random.byte_in(0x10, 0x1F);
      std::uint8_t sum =
          static_cast<std::uint8_t>((0x80 - ((0x40 + part + 0x19 + value) & 0x7F)) & 0x7F);
      return t.sysex(gap, {0x41, 0x10, 0x42, 0x12, 0x40, part, 0x19, value, sum, 0xF7});
    }
    case 1:  // Roland GS reset
      return t.sysex(gap, {0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7});
    case 2:  // General MIDI system on
      return t.sysex(gap, {0x7E, 0x7F, 0x09, 0x01, 0xF7});
    case 3:  // Yamaha XG: reverb return
      return t.sysex(gap, {0x43, 0x10, 0x4C, 0x02, 0x01, 0x0C, value, 0xF7});
    default:  // universal master volume
      return t.sysex(gap, {0x7F, 0x7F, 0x04, 0x01, 0x00, value, 0xF7});
  }
}

// The real mix's exclusive messages: those above, and Yamaha's XG system on and part settings.
void add_real_sysex(track_builder& t, std::uint32_t gap) {
  random_source& random = t.random();
  switch (random.below(4)) {
    case 0:  // Yamaha XG system on
      return t.sysex(gap, {0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7});
    case 1: {  // Yamaha XG: a part's volume
      std::uint8_t part = random.byte_in(0x00, 0x0F);
      return t.sysex(gap, {0x43, 0x10, 0x4C, 0x08, part, 0x0B, random.byte_in(0, 127), 0xF7});
    }
    default:
      return add_sysex(t, gap);
  }
}

// One musical phrase of a few events: notes most of the time, then curves, and now and then a
// program change, pressure, a meta event or an exclusive message.
void add_phrase(track_builder& t) {
  std::uint32_t gap = phrase_gap(t.random());
  std::uint32_t roll = t.random().below(100);
  if (roll < 62) return add_chord(t, gap);
  if (roll < 80) return add_curve(t, gap);
  if (roll < 82) return add_program(t, gap);
  if (roll < 85) return add_pressure(t, gap);
  if (roll < 96) return add_meta(t, gap);
  add_sysex(t, gap);
}

// The real mix's phrase: a channel phrase has six events on average, so that one meta and one
// exclusive message in every eleven phrases make about 2 % of the events each.
void add_real_phrase(track_builder& t) {
  std::uint32_t gap = phrase_gap(t.random());
  std::uint32_t roll = t.random().below(91);
  if (roll < 52) return add_chord(t, gap);
  if (roll < 68) return add_curve(t, gap);
  if (roll < 70) return add_program(t, gap);
  if (roll < 73) return add_pressure(t, gap);
  if (roll < 82) return add_real_meta(t, gap);
  add_real_sysex(t, gap);
}

// The track names of the real mix, in Shift_JIS.
const char* const japanese_track_names[] = {
    "\x83\x73\x83\x41\x83\x6d",                          // ピアノ (piano)
    "\x83\x68\x83\x89\x83\x80",                          // ドラム (drums)
    "\x83\x78\x81\x5b\x83\x58",                          // ベース (bass)
    "\x83\x4d\x83\x5e\x81\x5b",                          // ギター (guitar)
    "\x83\x58\x83\x67\x83\x8a\x83\x93\x83\x4f\x83\x58",  // ストリングス (strings)
};

bytes track_name(unsigned track, bool real) {
  if (!real) return {'P', 'a', 'r', 't', ' ', static_cast<std::uint8_t>('A' + track % 26)};
  const char* name = japanese_track_names[track % 5];
  bytes text(name, name + std::strlen(name));
  text.push_back(' ');
  text.push_back(static_cast<std::uint8_t>('1' + track / 5 % 9));
  return text;
}

// What one track may hold: a number of events, or a number of bytes.
struct track_budget {
  std::uint64_t events = 0;
  std::uint64_t bytes = 0;
  bool full(const track_builder& t) const {
    return events ? t.events() >= events : t.size() >= bytes;
  }
};

// The second track plays the drum channel, so that percussion names appear in the listing.
// One track in four writes every status byte, one in three ends its notes with note-off.
track_builder make_builder(unsigned track, random_source& random) {
  std::uint8_t channel = static_cast<std::uint8_t>(track == 1 ? 9 : track % 16);
  return track_builder(random, channel, {track % 4 != 3, track % 3 == 2});
}

bytes make_track(unsigned track, const track_budget& budget, bool real, random_source& random) {
  track_builder t = make_builder(track, random);
  t.meta(0, 0x03, track_name(track, real));
  // A phrase may pass the budget by a few events; the end-of-track event counts as one.
  while (!budget.full(t)) real ? add_real_phrase(t) : add_phrase(t);
  t.meta(0, 0x2F, {});
  return t.data();
}

void put_be(bytes& out, std::uint32_t value, int size) {
  for (int shift = 8 * (size - 1); shift >= 0; shift -= 8) {
    out.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}

bytes header_chunk(unsigned tracks) {
  bytes out = {'M', 'T', 'h', 'd'};
  put_be(out, 6, 4);
  put_be(out, 1, 2);       // format 1
  put_be(out, tracks, 2);  // track count
  put_be(out, 480, 2);     // ticks per quarter note
  return out;
}

bool write_all(std::FILE* file, const bytes& data) {
  return std::fwrite(data.data(), 1, data.size(), file) == data.size();
}

bool write_track(std::FILE* file, const bytes& events) {
  bytes head = {'M', 'T', 'r', 'k'};
  put_be(head, static_cast<std::uint32_t>(events.size()), 4);
  return write_all(file, head) && write_all(file, events);
}

struct arguments {
  std::uint64_t events = 0;
  std::uint64_t bytes = 0;
  unsigned tracks = 8;
  bool real_mix = false;
  const char* output = nullptr;
};

bool parse_arguments(int argc, char** argv, arguments& args) {
  for (int i = 1; i < argc; ++i) {
    bool has_value = i + 1 < argc;
    if (std::strcmp(argv[i], "--events") == 0 && has_value) {
      args.events = std::strtoull(argv[++i], nullptr, 10);
    } else if (std::strcmp(argv[i], "--bytes") == 0 && has_value) {
      args.bytes = std::strtoull(argv[++i], nullptr, 10);
    } else if (std::strcmp(argv[i], "--tracks") == 0 && has_value) {
      args.tracks = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
    } else if (std::strcmp(argv[i], "--mix") == 0 && has_value &&
               std::strcmp(argv[i + 1], "real") == 0) {
      args.real_mix = true;
      ++i;
    } else if (args.output == nullptr && argv[i][0] != '-') {
      args.output = argv[i];
    } else {
      return false;
    }
  }
  bool one_budget = (args.events != 0) != (args.bytes != 0);
  return one_budget && args.output != nullptr && args.tracks >= 1 && args.tracks <= 255;
}

// Splits the file's budget over the tracks; the first tracks take the remainder.
track_budget budget_of(const arguments& args, unsigned track) {
  std::uint64_t total = args.events ? args.events : args.bytes;
  std::uint64_t share = total / args.tracks + (track < total % args.tracks ? 1 : 0);
  track_budget budget;
  if (args.events)
    budget.events = share < 2 ? 2 : share;
  else
    budget.bytes = share;
  return budget;
}

}  // namespace

int main(int argc, char** argv) {
  arguments args;
  if (!parse_arguments(argc, argv, args)) {
    std::fputs(
        "usage: make_large_midi (--events N | --bytes N) [--tracks T] [--mix real] OUTPUT.mid\n",
        stderr);
    return 2;
  }
  std::FILE* file = std::fopen(args.output, "wb");
  if (!file) return 1;
  random_source random(0x5EC1157);
  bool written = write_all(file, header_chunk(args.tracks));
  for (unsigned track = 0; written && track < args.tracks; ++track) {
    written = write_track(file, make_track(track, budget_of(args, track), args.real_mix, random));
  }
  return std::fclose(file) == 0 && written ? 0 : 1;
}
