/*
 * Keeps the running totals of a run and renders them as text or as one JSON record. Each report is
 * folded into plain counters by add(), so the order in which reports arrive does not change the
 * result. Both renderings walk the kinds through by_frequency() and stop at the first zero count.
 */
#include "check/check_summary.h"

#include <algorithm>

#include "check/finding_report.h"

namespace seqlist::check {

// Takes no lock, so threads that share one summary must take turns calling it.
void check_summary::add(const file_report& report) {
  ++files_;
  if (!report.readable()) ++unreadable_;
  // Every file readable is counted once: standard, or with findings (under --errors-only a file
  // with warnings only counts as standard, as its exit status does).
  if (report.readable() && !report.has_findings()) ++standard_;
  if (report.has_findings()) ++with_findings_;
  for (std::size_t i = 0; i < kinds_.size(); ++i) kinds_[i] += report.kinds[i];
}

std::array<int, check_kind_count> check_summary::by_frequency() const {
  std::array<int, check_kind_count> order;
  for (int i = 0; i < check_kind_count; ++i) order[static_cast<std::size_t>(i)] = i;
  // The sort has to be stable: order starts as 0, 1, 2..., and ties keep that order. Counts of 0,
  // 5, 2, 5 give 1, 3, 2, 0.
  std::stable_sort(order.begin(), order.end(),
                   [this](int a, int b) { return count_of(a) > count_of(b); });
  return order;
}

std::string check_summary::text() const {
  std::string text = "files checked: " + std::to_string(files_) +
                     ", standard: " + std::to_string(standard_) +
                     ", with findings: " + std::to_string(with_findings_) +
                     ", unreadable: " + std::to_string(unreadable_) + "\n";
  for (int kind : by_frequency()) {
    // Counts only fall from here on, so the first zero means that the rest are zero too.
    if (count_of(kind) == 0) break;
    text += std::string(check_kind_name(kind)) + ": " + std::to_string(count_of(kind)) + " (" +
            strict::severity_name(check_kind_severity(kind)) + ")\n";
  }
  return text;
}

std::string check_summary::json() const {
  std::string kinds;
  for (int kind : by_frequency()) {
    if (count_of(kind) == 0) break;
    if (!kinds.empty()) kinds += ",";
    kinds += json_string(check_kind_name(kind)) + ":" + std::to_string(count_of(kind));
  }
  return "{\"type\":\"summary\",\"files\":" + std::to_string(files_) +
         ",\"standard\":" + std::to_string(standard_) +
         ",\"with_findings\":" + std::to_string(with_findings_) +
         ",\"unreadable\":" + std::to_string(unreadable_) + ",\"kinds\":{" + kinds + "}}\n";
}

}  // namespace seqlist::check
