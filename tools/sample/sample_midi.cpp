#include "sample/sample_midi.h"

#include <initializer_list>
#include <iterator>
#include <string>

#include "sample/variable_length.h"

namespace seqlist::sample {
namespace {

using bytes = std::vector<std::uint8_t>;

// Builds one track's events: each event is a delta time and the bytes that follow it.
class track_builder {
 public:
  track_builder& event(std::uint32_t delta, std::initializer_list<std::uint8_t> data) {
    delta_time(delta);
    events_.insert(events_.end(), data);
    return *this;
  }
  // A meta event with a text payload, given as raw bytes.
  track_builder& meta_text(std::uint32_t delta, std::uint8_t type, const std::string& text) {
    delta_time(delta);
    events_.insert(events_.end(), {0xFF, type, static_cast<std::uint8_t>(text.size())});
    events_.insert(events_.end(), text.begin(), text.end());
    return *this;
  }
  bytes chunk() const {
    std::uint32_t n = static_cast<std::uint32_t>(events_.size());
    bytes out;
    out.reserve(8 + events_.size());
    for (std::uint8_t b : {'M', 'T', 'r', 'k'}) out.push_back(b);
    for (int shift = 24; shift >= 0; shift -= 8)
      out.push_back(static_cast<std::uint8_t>(n >> shift));
    out.insert(out.end(), events_.begin(), events_.end());
    return out;
  }

 private:
  void delta_time(std::uint32_t delta) { append_variable_length(events_, delta); }
  bytes events_;
};

bytes conductor_track() {
  track_builder t;
  t.meta_text(0, 0x03, "seqlist sample")
      .meta_text(0, 0x01, "\x83T\x83\x93\x83v\x83\x8b \x8b\xc8")  // "sample song" in Shift_JIS
      .event(0, {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20})             // tempo 500000 us
      .event(0, {0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08})       // 4/4
      .event(0, {0xFF, 0x59, 0x02, 0x00, 0x00})                   // C major
      .event(0, {0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7})       // General MIDI system on
      .event(0,
             {0xF0, 0x0A, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7})  // GS reset
      .event(0, {0xF0, 0x08, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7})  // XG system on
      .event(0, {0xF0, 0x07, 0x7F, 0x7F, 0x04, 0x01, 0x7F, 0x7F, 0xF7})        // master volume
      .event(0, {0xF0, 0x0A, 0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 0x04, 0x0B, 0xF7})  // reverb
      .event(0, {0xF0, 0x04, 0x00, 0x00, 0x0E, 0xF7})  // a three-byte manufacturer ID
      // A Roland part-level write sent in two packets: F0 opens it, F7 carries the rest.
      .event(0, {0xF0, 0x05, 0x41, 0x10, 0x42, 0x12, 0x40})
      .event(10, {0xF7, 0x05, 0x11, 0x19, 0x64, 0x0A, 0xF7})
      .meta_text(1910, 0x06, "verse")
      .event(1920, {0xFF, 0x2F, 0x00});
  return t.chunk();
}

bytes piano_track() {
  track_builder t;
  t.meta_text(0, 0x03, "Piano")
      .event(0, {0xB0, 0x00, 0x00})  // bank select
      .event(0, {0x20, 0x00})        // under running status from here on
      .event(0, {0xC0, 0x00})
      .event(0, {0xB0, 0x07, 0x64})  // volume
      .event(0, {0x0A, 0x40})        // pan
      .event(0, {0x65, 0x00})        // pitch bend sensitivity: RPN 0, 0, data 2
      .event(0, {0x64, 0x00})
      .event(0, {0x06, 0x02})
      .event(0, {0x63, 0x01})  // NRPN: vibrato rate
      .event(0, {0x62, 0x08})
      .event(0, {0x06, 0x40})
      .event(0, {0x90, 0x3C, 0x64})
      .event(0, {0x40, 0x64})
      .event(0, {0x43, 0x64})
      .event(480, {0x3C, 0x00})
      .event(0, {0x40, 0x00})
      .event(0, {0x43, 0x00})
      .event(0, {0xE0, 0x00, 0x50})
      .event(240, {0x00, 0x40})
      .event(0, {0xD0, 0x30})
      .event(0, {0xC0, 0x30})
      .event(0, {0x90, 0x48, 0x50})
      .event(480, {0x80, 0x48, 0x40})
      .event(0, {0xB0, 0x79, 0x00})  // reset all controllers
      .event(0, {0xFF, 0x2F, 0x00});
  return t.chunk();
}

bytes drum_track() {
  track_builder t;
  t.meta_text(0, 0x03, "Drums").event(0, {0xC9, 0x00});
  for (int beat = 0; beat < 4; ++beat) {
    t.event(0, {0x99, beat % 2 ? std::uint8_t{38} : std::uint8_t{36}, 0x64})
        .event(0, {0x2A, 0x50})
        .event(240, {0x2A, 0x00})
        .event(0, {beat % 2 ? std::uint8_t{38} : std::uint8_t{36}, 0x00})
        .event(0, {0x2A, 0x40})
        .event(240, {0x2A, 0x00});
  }
  t.event(0, {0xFF, 0x2F, 0x00});
  return t.chunk();
}

}  // namespace

std::vector<std::uint8_t> sample_midi() {
  const std::uint8_t header[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 3, 0x01, 0xE0};
  bytes file(std::begin(header), std::end(header));
  for (const bytes& track : {conductor_track(), piano_track(), drum_track()}) {
    file.insert(file.end(), track.begin(), track.end());
  }
  return file;
}

}  // namespace seqlist::sample
