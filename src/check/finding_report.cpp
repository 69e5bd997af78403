#include "check/finding_report.h"

namespace seqlist::check {
namespace {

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

std::string finding_json(const char* type, const std::string& file, const located_finding& located,
                         const std::string& written) {
  const strict::finding& found = located.found;
  std::string track = found.track >= 0 ? std::to_string(found.track) : "null";
  std::string written_member = written.empty() ? "" : "," + json_name_member("written", written);
  return std::string("{\"type\":\"") + type + "\"," + json_name_member("file", file) +
         ",\"offset\":" + std::to_string(found.offset) + ",\"track\":" + track +
         ",\"line\":" + std::to_string(located.line) + ",\"severity\":\"" +
         severity_of(found.kind) + "\",\"kind\":\"" + strict::kind_name(found.kind) +
         "\",\"message\":" + json_string(found.message) +
         ",\"action\":" + json_string(found.action) + written_member + "}\n";
}

std::string file_json(const std::string& file, const file_report& report) {
  return "{\"type\":\"file\"," + json_name_member("file", file) +
         ",\"errors\":" + std::to_string(report.errors) +
         ",\"warnings\":" + std::to_string(report.warnings) +
         ",\"standard\":" + (report.standard() ? "true" : "false") +
         ",\"not_shown\":" + std::to_string(report.not_kept) +
         (report.readable() ? "" : ",\"problem\":" + json_string(report.problem)) + "}\n";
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

std::string repaired_lines(const std::string& file, const std::string& written,
                           const std::vector<located_finding>& changes, long not_kept,
                           output_form form) {
  std::string lines;
  for (const located_finding& located : changes) {
    lines += form == output_form::json ? finding_json("repaired", file, located, written)
                                       : repaired_line(file, located);
  }
  if (form == output_form::text && not_kept > 0) {
    lines += not_shown_line(file, not_kept, "changes");
  }
  return lines;
}

std::string repair_failed_json(const std::string& file, const std::string& target,
                               const std::string& reason) {
  std::string target_member =
      target.empty() ? "\"target\":null" : json_name_member("target", target);
  return "{\"type\":\"repair_failed\"," + json_name_member("file", file) + "," + target_member +
         ",\"reason\":" + json_string(reason) + "}\n";
}

}  // namespace seqlist::check
