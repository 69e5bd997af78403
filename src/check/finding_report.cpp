/*
 * Turns findings, repairs and file records into finished lines, returned as strings; nothing is
 * printed here. Small helpers build the fragments, and the public functions join them for one
 * finding, one file or one repair. Each finished line carries its own newline, so lines can simply
 * be appended to one another. Optional fragments bring their own leading comma, which lets them
 * vanish whole when there is nothing to say. In JSON, most unknown values stay as null members
 * instead.
 */
#include "check/finding_report.h"

#include <cstdio>
#include <optional>

#include "music/time_text.h"

namespace seqlist::check {
namespace {

// ", bar 12:3:000 (0:21.400)", or only ", (0:21.400)" with SMPTE time; empty where the time
// is not known.
std::string time_part(const music_place& place) {
  // The seconds decide for the whole part: without them a known bar is not shown either.
  if (!place.seconds) return "";
  std::string clock = "(" + music::clock_text(*place.seconds) + ")";
  return place.bar ? ", bar " + music::bar_text(*place.bar) + " " + clock : ", " + clock;
}

// `name` with each control byte (a newline, say) as a blank, so that a finding stays one line.
std::string one_line(std::string name) {
  for (char& c : name) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the test below 0x20,
    // blanking every non-ASCII letter; hence the cast.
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
  // Track 0 is a real track; a negative number means outside any track.
  if (found.track >= 0) text += ", track " + std::to_string(found.track);
  if (located.place.track_name) text += " \"" + one_line(*located.place.track_name) + "\"";
  return text + time_part(located.place) + ": " + found.message;
}

std::string line_start(const std::string& file, long line) {
  return file + ":" + std::to_string(line) + ": ";
}

// Also ends the line, so it must be the last fragment joined.
std::string kind_tag(int kind) {
  return std::string(" [") + check_kind_name(kind) + "]\n";
}

// Takes the combined numbering of check_kinds.h, as kind_tag does, so strict and music kinds both
// work.
const char* severity_of(int kind) {
  return strict::severity_name(check_kind_severity(kind));
}

// A JSON number with at most `decimals` decimals, rounded, without trailing zeros.
std::string json_number(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string number = text;
  // A number without a point must leave here, or the stripping below would turn "120" into "12".
  if (number.find('.') == std::string::npos) return number;
  while (number.back() == '0') number.pop_back();
  // The point stops the stripping of zeros, so "120.00" has become "120." by now and loses the
  // point here, while "21.400" ends as "21.4".
  if (number.back() == '.') number.pop_back();
  // A tiny negative value such as -0.0001 at three decimals prints as "-0.000" and is stripped to
  // "-0".
  return number == "-0" ? "0" : number;
}

// `written` is called only when there is a value, and must return the finished JSON text, quotes
// included for a string.
template <class value_type, class write>
std::string or_null(const std::optional<value_type>& value, write written) {
  return value ? written(*value) : "null";
}

// ,"tick","bar","beat","beat_tick","seconds","track_name", null where not known.
std::string place_members(const music_place& place) {
  auto whole = [](std::uint64_t v) { return std::to_string(v); };
  // The one optional bar is split into three, so that the members are either all numbers or all
  // null.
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
  // Writes the same six members as the branch below, so a record has the same shape whether or not
  // the music was read; a member added to one must be added to the other.
  if (!facts) {
    return ",\"module\":null,\"duration\":null,\"notes\":null,\"polyphony\":null,"
           "\"bpm_min\":null,\"bpm_max\":null";
  }
  // `first` is the lowest tempo and `second` the highest; both are null together when there is no
  // tempo.
  auto bpm = [&](bool high) {
    if (!facts->bpm) return std::string("null");
    return json_number(high ? facts->bpm->second : facts->bpm->first, 2);
  };
  // The module can be missing although the music was read, so it has a null of its own.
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
  // The bounds are compared as rounded text, not as numbers: 119.998 and 120.001 both become "120"
  // and show as "120 bpm", not "120-120 bpm".
  std::string low = json_number(facts.bpm->first, 2), high = json_number(facts.bpm->second, 2);
  return ", " + (low == high ? low : low + "-" + high) + " bpm";
}

}  // namespace

// Shares its start, place and tag with repaired_line, so a change to those helpers alters both
// forms.
std::string finding_line(const std::string& file, const located_finding& located) {
  return line_start(file, located.line) + severity_of(located.kind) + ": " +
         placed_message(located) + kind_tag(located.kind);
}

std::string repaired_line(const std::string& file, const located_finding& located) {
  return line_start(file, located.line) + "repaired: " + placed_message(located) + ": " +
         located.found.action + kind_tag(located.kind);
}

// Writes the line even for a count of zero; the callers here test for that first.
std::string not_shown_line(const std::string& file, long count, const char* what) {
  return file + ": " + std::to_string(count) + " more " + what + " not shown\n";
}

std::string finding_json(const char* type, const std::string& file, const located_finding& located,
                         const std::string& written) {
  const strict::finding& found = located.found;
  std::string track = found.track >= 0 ? std::to_string(found.track) : "null";
  // Holds its own comma, so an empty `written` leaves neither a member nor a stray comma.
  std::string written_member = written.empty() ? "" : "," + json_name_member("written", written);
  // The type, severity and kind go between quotes as they are, without json_string, so those names
  // must never need escaping. File names, messages and actions do go through the JSON helpers.
  return std::string("{\"type\":\"") + type + "\"," + json_name_member("file", file) +
         ",\"offset\":" + std::to_string(found.offset) + ",\"track\":" + track +
         ",\"line\":" + std::to_string(located.line) + place_members(located.place) +
         ",\"severity\":\"" + severity_of(located.kind) + "\",\"kind\":\"" +
         check_kind_name(located.kind) + "\",\"message\":" + json_string(found.message) +
         ",\"action\":" + (is_music_kind(located.kind) ? "null" : json_string(found.action)) +
         written_member + "}\n";
}

// Written for an unreadable file too: `standard` is then false, since standard() requires a
// readable file, and `problem` is added at the end.
std::string file_json(const std::string& file, const file_report& report) {
  return "{\"type\":\"file\"," + json_name_member("file", file) +
         ",\"errors\":" + std::to_string(report.errors) +
         ",\"warnings\":" + std::to_string(report.warnings) +
         ",\"standard\":" + (report.standard() ? "true" : "false") +
         ",\"not_shown\":" + std::to_string(report.not_kept) + music_members(report.music) +
         (report.readable() ? "" : ",\"problem\":" + json_string(report.problem)) + "}\n";
}

std::string info_line(const std::string& file, const file_report& report) {
  // Unread music gives no line at all, not even a newline, so the result can be appended without a
  // test.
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
  // JSON returns here because the file's record already holds the count as "not_shown"; only text
  // needs the extra line.
  if (form == output_form::json) return lines + file_json(file, report);
  if (report.not_kept > 0) lines += not_shown_line(file, report.not_kept, "findings");
  return lines;
}

std::string repaired_lines(const std::string& file, const std::string& written,
                           const std::vector<located_finding>& changes, long not_kept,
                           output_form form) {
  std::string lines;
  for (const located_finding& located : changes) {
    if (is_music_kind(located.kind)) continue;  // the repair leaves the music as it is
    lines += form == output_form::json ? finding_json("repaired", file, located, written)
                                       : repaired_line(file, located);
  }
  // Only the text form tells of changes left out; the JSON form drops `not_kept` here. The count
  // is passed on as given, with no music findings taken off it.
  if (form == output_form::text && not_kept > 0) {
    lines += not_shown_line(file, not_kept, "changes");
  }
  return lines;
}

std::string repair_failed_json(const std::string& file, const std::string& target,
                               const std::string& reason) {
  // An empty target becomes an explicit null, so the member is present in every record.
  std::string target_member =
      target.empty() ? "\"target\":null" : json_name_member("target", target);
  return "{\"type\":\"repair_failed\"," + json_name_member("file", file) + "," + target_member +
         ",\"reason\":" + json_string(reason) + "}\n";
}

}  // namespace seqlist::check
