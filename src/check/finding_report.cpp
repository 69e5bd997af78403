#include "check/finding_report.h"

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

// "offset N, track T: MESSAGE", the track part only inside a track.
std::string placed_message(const strict::finding& found) {
  std::string text = "offset " + std::to_string(found.offset);
  if (found.track >= 0) text += ", track " + std::to_string(found.track);
  return text + ": " + found.message;
}

std::string line_start(const std::string& file, long line) {
  return file + ":" + std::to_string(line) + ": ";
}

std::string kind_tag(strict::finding_kind kind) {
  return std::string(" [") + strict::kind_name(kind) + "]\n";
}

const char* severity_of(strict::finding_kind kind) {
  return strict::severity_name(strict::kind_severity(kind));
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
  const strict::finding& found = located.found;
  return line_start(file, located.line) + severity_of(found.kind) + ": " + placed_message(found) +
         kind_tag(found.kind);
}

std::string repaired_line(const std::string& file, const located_finding& located) {
  const strict::finding& found = located.found;
  return line_start(file, located.line) + "repaired: " + placed_message(found) + ": " +
         found.action + kind_tag(found.kind);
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
         ",\"line\":" + std::to_string(located.line) + ",\"severity\":\"" +
         severity_of(found.kind) + "\",\"kind\":\"" + strict::kind_name(found.kind) +
         "\",\"message\":" + json_string(found.message) +
         ",\"action\":" + json_string(found.action) + "}\n";
}

std::string file_json(const std::string& file, const file_report& report) {
  return "{\"type\":\"file\",\"file\":" + json_string(file) +
         ",\"errors\":" + std::to_string(report.errors) +
         ",\"warnings\":" + std::to_string(report.warnings) +
         ",\"standard\":" + (report.standard() ? "true" : "false") +
         ",\"not_shown\":" + std::to_string(report.not_kept) + "}\n";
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
    lines += form == output_form::json ? finding_json("repaired", file, located)
                                       : repaired_line(file, located);
  }
  if (form == output_form::text && not_kept > 0) {
    lines += not_shown_line(file, not_kept, "changes");
  }
  return lines;
}

}  // namespace seqlist::check
