// Writes a large, valid Standard MIDI File for measuring the listing's speed:
//   make_large_midi (--events N | --bytes N) [--tracks T] OUTPUT.mid
// The file is a format-1 file of T tracks (8 by default) holding about N events, or about N
// bytes, in a mix like that of real songs: notes with and without running status, controllers,
// program changes, pitch bend, pressure, meta texts, tempo and signatures, and short exclusive
// messages. The bytes depend on the arguments alone: a fixed seed and a generator of its own
// (no library distribution) give the same file on every machine.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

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

// One track's events, with the running status the way a sequencer writes it: a channel event
// may leave out a status equal to the previous one; meta and exclusive events cancel it.
class track_builder {
 public:
  track_builder(random_source& random, std::uint8_t channel) : random_(random), channel_(channel) {}

  void channel_event(std::uint8_t kind, std::initializer_list<std::uint8_t> data) {
    std::uint8_t status = static_cast<std::uint8_t>(kind | channel_);
    // Three in four events that may use running status do.
    if (status != running_ || random_.below(4) == 0) data_.push_back(status);
    running_ = status;
    data_.insert(data_.end(), data);
  }
  void meta(std::uint8_t type, const bytes& payload) {
    data_.insert(data_.end(), {0xFF, type, static_cast<std::uint8_t>(payload.size())});
    data_.insert(data_.end(), payload.begin(), payload.end());
    running_ = 0;
  }
  void sysex(std::initializer_list<std::uint8_t> message) {
    data_.insert(data_.end(), {0xF0, static_cast<std::uint8_t>(message.size())});
    data_.insert(data_.end(), message);
    running_ = 0;
  }
  void delta_time(std::uint32_t delta) {
    std::uint8_t groups[5];
    int count = 0;
    do {
      groups[count++] = static_cast<std::uint8_t>(delta & 0x7F);
      delta >>= 7;
    } while (delta != 0);
    while (count > 1) data_.push_back(static_cast<std::uint8_t>(groups[--count] | 0x80));
    data_.push_back(groups[0]);
  }
  std::uint8_t channel() const { return channel_; }
  std::size_t size() const { return data_.size(); }
  const bytes& data() const { return data_; }

 private:
  random_source& random_;
  std::uint8_t channel_;
  std::uint8_t running_ = 0;
  bytes data_;
};

// Mostly chords and quick notes, sometimes a beat or a bar, rarely a long rest.
std::uint32_t random_delta(random_source& random) {
  std::uint32_t roll = random.below(100);
  if (roll < 45) return 0;
  if (roll < 90) return 1 + random.below(127);
  if (roll < 99) return 128 + random.below(16384 - 128);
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

void add_note(track_builder& t, random_source& random) {
  bool drums = t.channel() == 9;
  std::uint8_t key = drums ? random.byte_in(35, 81) : random.byte_in(36, 96);
  std::uint32_t roll = random.below(100);
  if (roll < 55) return t.channel_event(0x90, {key, random.byte_in(1, 127)});
  if (roll < 80) return t.channel_event(0x90, {key, 0});  // note off as velocity 0
  t.channel_event(0x80, {key, 64});
}

void add_controller(track_builder& t, random_source& random) {
  static const std::uint8_t numbers[] = {1, 7, 10, 11, 64, 91, 93, 0, 32, 6, 100, 101, 121, 74};
  std::uint8_t number = numbers[random.below(sizeof numbers)];
  t.channel_event(0xB0, {number, random.byte_in(0, 127)});
}

void add_meta(track_builder& t, random_source& random) {
  static const std::uint8_t text_types[] = {0x01, 0x05, 0x05, 0x06, 0x07};
  std::uint32_t roll = random.below(10);
  if (roll < 6) return t.meta(text_types[random.below(sizeof text_types)], random_text(random));
  if (roll < 8) return t.meta(0x51, {0x07, random.byte_in(0, 255), random.byte_in(0, 255)});
  if (roll < 9) return t.meta(0x58, {random.byte_in(2, 7), 0x02, 0x18, 0x08});
  t.meta(0x59, {random.byte_in(0, 7), random.byte_in(0, 1)});
}

void add_sysex(track_builder& t, random_source& random) {
  std::uint8_t value = random.byte_in(0, 127);
  switch (random.below(5)) {
    case 0:  // Roland GS: part level of a random part, with its checksum
    {
      std::uint8_t part = random.byte_in(0x10, 0x1F);
      std::uint8_t sum =
          static_cast<std::uint8_t>((0x80 - ((0x40 + part + 0x19 + value) & 0x7F)) & 0x7F);
      return t.sysex({0x41, 0x10, 0x42, 0x12, 0x40, part, 0x19, value, sum, 0xF7});
    }
    case 1:  // Roland GS reset
      return t.sysex({0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7});
    case 2:  // General MIDI system on
      return t.sysex({0x7E, 0x7F, 0x09, 0x01, 0xF7});
    case 3:  // Yamaha XG: reverb return
      return t.sysex({0x43, 0x10, 0x4C, 0x02, 0x01, 0x0C, value, 0xF7});
    default:  // universal master volume
      return t.sysex({0x7F, 0x7F, 0x04, 0x01, 0x00, value, 0xF7});
  }
}

void add_random_event(track_builder& t, random_source& random) {
  t.delta_time(random_delta(random));
  std::uint32_t roll = random.below(100);
  if (roll < 55) return add_note(t, random);
  if (roll < 72) return add_controller(t, random);
  if (roll < 82) return t.channel_event(0xE0, {random.byte_in(0, 127), random.byte_in(0x38, 0x48)});
  if (roll < 85) return t.channel_event(0xC0, {random.byte_in(0, 127)});
  if (roll < 88) return t.channel_event(0xD0, {random.byte_in(0, 127)});
  if (roll < 89) return t.channel_event(0xA0, {random.byte_in(36, 96), random.byte_in(0, 127)});
  if (roll < 96) return add_meta(t, random);
  add_sysex(t, random);
}

// What one track may hold: a number of events, or a number of bytes.
struct track_budget {
  std::uint64_t events = 0;
  std::uint64_t bytes = 0;
  bool full(std::uint64_t events_made, std::size_t size) const {
    return events ? events_made >= events : size >= bytes;
  }
};

// The second track plays the drum channel, so that percussion names appear in the listing.
std::uint8_t channel_of(unsigned track) {
  return static_cast<std::uint8_t>(track == 1 ? 9 : track % 16);
}

bytes make_track(unsigned track, const track_budget& budget, random_source& random) {
  track_builder t(random, channel_of(track));
  t.delta_time(0);
  t.meta(0x03, {'P', 'a', 'r', 't', static_cast<std::uint8_t>(' '),
                static_cast<std::uint8_t>('A' + track % 26)});
  std::uint64_t made = 1;
  // The end-of-track event counts as one of the track's events.
  while (!budget.full(made + 1, t.size() + 4)) {
    add_random_event(t, random);
    ++made;
  }
  t.delta_time(0);
  t.meta(0x2F, {});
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
    std::fputs("usage: make_large_midi (--events N | --bytes N) [--tracks T] OUTPUT.mid\n", stderr);
    return 2;
  }
  std::FILE* file = std::fopen(args.output, "wb");
  if (!file) return 1;
  random_source random(0x5EC1157);
  bool written = write_all(file, header_chunk(args.tracks));
  for (unsigned track = 0; written && track < args.tracks; ++track) {
    written = write_track(file, make_track(track, budget_of(args, track), random));
  }
  return std::fclose(file) == 0 && written ? 0 : 1;
}
