/*
 * Words the closing line of a repair and picks out the changes that count as losses. dropped_parts
 * passes the messages of certain finding kinds into a list that its creator owns. repair_summary
 * then prints a report's counts and its list of dropped parts, in list order, as a text line or a
 * JSON record.
 */
#include "check/repair_summary.h"

#include "check/json_text.h"

namespace seqlist::check {
namespace {

// 1876 as "1,876", as the numbers of notes read best.
std::string grouped(long long n) {
  // Commas go in from the right, so the places still to come do not move: 1234567 becomes 1234,567
  // at 4 and then 1,234,567 at 1. The position is signed so that a short number ends the loop at
  // once: one digit gives 1 - 3 = -2. `n` must not be negative, as its sign would count as a
  // digit.
  std::string digits = std::to_string(n);
  for (auto at = static_cast<long long>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), ",");
  }
  return digits;
}

std::string summary_text(const std::string& file, const std::string& written,
                         const file_report& report) {
  const repair::repair_outcome& kept = report.kept;
  std::string text = file + ": kept " + grouped(kept.notes) + " note-ons in " +
                     grouped(kept.tracks) + (kept.tracks == 1 ? " track" : " tracks");
  const std::vector<std::string>& parts = report.dropped;
  if (parts.empty()) text += "; nothing dropped";
  // Only the first part carries the word "dropped": parts A and B give "; dropped A; B".
  for (std::size_t i = 0; i < parts.size(); ++i) text += (i == 0 ? "; dropped " : "; ") + parts[i];
  return text + "; written to " + written + "\n";
}

// The counts are written without grouping here, since a comma inside a number would break the
// JSON. A negative `counted` stands for no count and becomes null.
std::string summary_json(const std::string& file, const std::string& written,
                         const file_report& report) {
  const repair::repair_outcome& kept = report.kept;
  std::string json =
      "{\"type\":\"kept\"," + json_name_member("file", file) + "," +
      json_name_member("written", written) + ",\"tracks\":" + std::to_string(kept.tracks) +
      ",\"counted\":" + (kept.counted < 0 ? std::string("null") : std::to_string(kept.counted)) +
      ",\"notes\":" + std::to_string(kept.notes) + ",\"dropped\":[";
  for (std::size_t i = 0; i < report.dropped.size(); ++i) {
    json += (i == 0 ? "" : ",") + json_string(report.dropped[i]);
  }
  return json + "]}\n";
}

}  // namespace

void dropped_parts::add(strict::finding found) {
  switch (found.kind) {
    case strict::finding_kind::stray_bytes:
    case strict::finding_kind::trailing_bytes:
    case strict::finding_kind::out_of_step:
    case strict::finding_kind::second_header:
    case strict::finding_kind::foreign_chunk:
    case strict::finding_kind::truncated_file:
      // `found` is this method's own copy, so its message can be moved out. Kinds not listed above
      // add nothing.
      parts_.push_back(std::move(found.message));
      return;
    default:
      return;
  }
}

std::string repair_summary(const std::string& file, const std::string& written,
                           const file_report& report, output_form form) {
  return form == output_form::json ? summary_json(file, written, report)
                                   : summary_text(file, written, report);
}

}  // namespace seqlist::check
