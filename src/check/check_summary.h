// The account of a whole run: how many files were checked, how many were standard, and how often
// each kind of finding was reported.
#pragma once

#include <array>
#include <string>

#include "check/check_file.h"
#include "check/check_kinds.h"
#include "strict/finding.h"

namespace seqlist::check {

class check_summary {
 public:
  void add(const file_report& report);

  // Whether the text form is written: after more than one file, or when a finding was reported.
  bool worth_showing() const { return files_ > 1 || with_findings_ > 0; }
  // "files checked: F, standard: S, with findings: W, unreadable: U", then one line
  // "KIND: COUNT (SEVERITY)" for each kind reported, the most frequent first.
  std::string text() const;
  // {"type":"summary","files","standard","with_findings","unreadable","kinds":{KIND:COUNT}},
  // the kinds in the same order.
  std::string json() const;

 private:
  // The kinds reported, the most frequent first and equal counts in the order of their numbers.
  std::array<int, check_kind_count> by_frequency() const;
  long count_of(int kind) const { return kinds_[static_cast<std::size_t>(kind)]; }

  long files_ = 0;
  long standard_ = 0;
  long with_findings_ = 0;
  long unreadable_ = 0;
  std::array<long, check_kind_count> kinds_{};
};

}  // namespace seqlist::check
