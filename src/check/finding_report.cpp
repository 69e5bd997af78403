#include "check/finding_report.h"

#include <cstdio>
#include <optional>

#include "music/time_text.h"

namespace seqlist::check {
namespace {

void append_escape(std::string& out, unsigned char c) {
  switch (c) {
    case '"':
      out += "\\\"";
      return;
    case '\\':
      out += "\\\\";
      return;
    case '\b':
      out += "\\b";
      return;
    case '\f':
      out += "\\f";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    default:
      break;
  }
  static const char hex[] = "0123456789abcdef";
  out += "\\u00";
  out += hex[c >> 4];
  out += hex[c & 0xF];
}

// The length of the UTF-8 sequence of two to four bytes at `at`, whose first byte is 0x80 or
// more; 0 when no well-formed one stands there (JSON text must be UTF-8).
std::size_t utf8_sequence_length(std::string_view text, std::size_t at) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  unsigned lead = byte(0);
  std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
  }
  // Overlong forms, surrogates and code points past U+10FFFF.
  if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) >= 0xA0) ||
      (lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) >= 0x90)) {
    return 0;
  }
  return length;
}

bool needs_escape(unsigned char c) {
  return c < 0x20 || c == 0x7F || c == '"' || c == '\\';
}

// ", bar 12:3:000 (0:21.400)", or only ", (0:21.400)" with SMPTE time; empty where the time
// is not known.
std::string time_part(const music_place& place) {
  if (!place.seconds) return "";
  std::string clock = "(" + music::clock_text(*place.seconds) + ")";
  return place.bar ? ", bar " + music::bar_text(*place.bar) + " " + clock : ", " + clock;
}

// `name` with each control byte (a newline, say) as a blank, so that a finding stays one line.
std::string one_line(std::string name) {
  for (char& c : name) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = ' ';
  }
  return name;
}

// "offset N, track T "NAME", bar 12:3:000 (0:21.400): MESSAGE", the track part only inside a
// track, its name only where it has one.
std::string placed_message(const located_finding& located) {
  const strict::finding& found = located.found;
  std::string text = "offset " + std::to_string(found.offset);
  if (found.track >= 0) text += ", track " + std::to_string(found.track);
  if (located.place.track_name) text += " \"" + one_line(*located.place.track_name) + "\"";
  return text + time_part(located.place) + ": " + found.message;
}

std::string line_start(const std::string& file, long line) {
  return file + ":" + std::to_string(line) + ": ";
}

std::string kind_tag(int kind) {
  return std::string(" [") + check_kind_name(kind) + "]\n";
}

const char* severity_of(int kind) {
  return strict::severity_name(check_kind_severity(kind));
}

// A JSON number with at most `decimals` decimals, rounded, without trailing zeros.
std::string json_number(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string number = text;
  if (number.find('.') == std::string::npos) return number;
  while (number.back() == '0') number.pop_back();
  if (number.back() == '.') number.pop_back();
  return number == "-0" ? "0" : number;
}

template <class value_type, class write>
std::string or_null(const std::optional<value_type>& value, write written) {
  return value ? written(*value) : "null";
}

// ,"tick","bar","beat","beat_tick","seconds","track_name", null where not known.
std::string place_members(const music_place& place) {
  auto whole = [](std::uint64_t v) { return std::to_string(v); };
  std::optional<std::uint64_t> bar, beat, beat_tick;
  if (place.bar) {
    bar = place.bar->bar;
    beat = place.bar->beat;
    beat_tick = place.bar->beat_tick;
  }
  return ",\"tick\":" + or_null(place.tick, whole) + ",\"bar\":" + or_null(bar, whole) +
         ",\"beat\":" + or_null(beat, whole) + ",\"beat_tick\":" + or_null(beat_tick, whole) +
         ",\"seconds\":" + or_null(place.seconds, [](double v) { return json_number(v, 3); }) +
         ",\"track_name\":" +
         or_null(place.track_name, [](const std::string& v) { return json_string(v); });
}

// ,"module","duration","notes","polyphony","bpm_min","bpm_max", null where not read.
std::string music_members(const std::optional<music::music_facts>& facts) {
  if (!facts) {
    return ",\"module\":null,\"duration\":null,\"notes\":null,\"polyphony\":null,"
           "\"bpm_min\":null,\"bpm_max\":null";
  }
  auto bpm = [&](bool high) {
    if (!facts->bpm) return std::string("null");
    return json_number(high ? facts->bpm->second : facts->bpm->first, 2);
  };
  return std::string(",\"module\":") +
         (facts->module != nullptr ? json_string(facts->module) : "null") +
         ",\"duration\":" + json_number(facts->duration, 3) +
         ",\"notes\":" + std::to_string(facts->notes) +
         ",\"polyphony\":" + std::to_string(facts->polyphony) + ",\"bpm_min\":" + bpm(false) +
         ",\"bpm_max\":" + bpm(true);
}

// "96-120 bpm", "120 bpm" when both bounds are equal; "" without tempo (SMPTE time).
std::string bpm_text(const music::music_facts& facts) {
  if (!facts.bpm) return "";
  std::string low = json_number(facts.bpm->first, 2), high = json_number(facts.bpm->second, 2);
  return ", " + (low == high ? low : low + "-" + high) + " bpm";
}

}  // namespace

std::string json_string(std::string_view text) {
  std::string out = "\"";
  for (std::size_t at = 0; at < text.size();) {
    auto byte = static_cast<unsigned char>(text[at]);
    std::size_t length = byte < 0x80 ? 1 : utf8_sequence_length(text, at);
    if (length == 0 || (length == 1 && needs_escape(byte))) {
      append_escape(out, byte);  // a byte outside UTF-8, such as a name in another encoding
      ++at;
    } else {
      out.append(text, at, length);
      at += length;
    }
  }
  return out + "\"";
}

std::string finding_line(const std::string& file, const located_finding& located) {
  return line_start(file, located.line) + severity_of(located.kind) + ": " +
         placed_message(located) + kind_tag(located.kind);
}

std::string repaired_line(const std::string& file, const located_finding& located) {
  return line_start(file, located.line) + "repaired: " + placed_message(located) + ": " +
         located.found.action + kind_tag(located.kind);
}

std::string not_shown_line(const std::string& file, long count, const char* what) {
  return file + ": " + std::to_string(count) + " more " + what + " not shown\n";
}

std::string finding_json(const char* type, const std::string& file,
                         const located_finding& located) {
  const strict::finding& found = located.found;
  std::string track = found.track >= 0 ? std::to_string(found.track) : "null";
  return std::string("{\"type\":\"") + type + "\",\"file\":" + json_string(file) +
         ",\"offset\":" + std::to_string(found.offset) + ",\"track\":" + track +
         ",\"line\":" + std::to_string(located.line) + place_members(located.place) +
         ",\"severity\":\"" + severity_of(located.kind) + "\",\"kind\":\"" +
         check_kind_name(located.kind) + "\",\"message\":" + json_string(found.message) +
         ",\"action\":" + (is_music_kind(located.kind) ? "null" : json_string(found.action)) +
         "}\n";
}

std::string file_json(const std::string& file, const file_report& report) {
  return "{\"type\":\"file\",\"file\":" + json_string(file) +
         ",\"errors\":" + std::to_string(report.errors) +
         ",\"warnings\":" + std::to_string(report.warnings) +
         ",\"standard\":" + (report.standard() ? "true" : "false") +
         ",\"not_shown\":" + std::to_string(report.not_kept) + music_members(report.music) + "}\n";
}

std::string info_line(const std::string& file, const file_report& report) {
  if (!report.music) return "";
  const music::music_facts& facts = *report.music;
  return file + ": " + (facts.module != nullptr ? facts.module : "no module") + ", " +
         music::clock_text(facts.duration) + ", " + std::to_string(facts.notes) +
         " notes, polyphony " + std::to_string(facts.polyphony) + bpm_text(facts) + "\n";
}

std::string finding_lines(const std::string& file, const file_report& report, output_form form) {
  std::string lines;
  for (const located_finding& located : report.findings) {
    lines += form == output_form::json ? finding_json("finding", file, located)
                                       : finding_line(file, located);
  }
  if (form == output_form::json) return lines + file_json(file, report);
  if (report.not_kept > 0) lines += not_shown_line(file, report.not_kept, "findings");
  return lines;
}

std::string repaired_lines(const std::string& file, const std::vector<located_finding>& changes,
                           long not_kept, output_form form) {
  std::string lines;
  for (const located_finding& located : changes) {
    if (is_music_kind(located.kind)) continue;  // the repair leaves the music as it is
    lines += form == output_form::json ? finding_json("repaired", file, located)
                                       : repaired_line(file, located);
  }
  if (form == output_form::text && not_kept > 0) {
    lines += not_shown_line(file, not_kept, "changes");
  }
  return lines;
}

}  // namespace seqlist::check
