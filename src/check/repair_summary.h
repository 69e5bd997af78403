// What a repair kept of a file's music, and what it dropped: one line (or JSON record) after
// the file's changes, so that a loss is never hidden among them.
#pragma once

#include <string>
#include <vector>

#include "check/check_file.h"
#include "check/finding_report.h"

namespace seqlist::check {

// Text: "FILE: kept N note-ons in T tracks; dropped WHAT; WHAT; written to PATH" (or "nothing
// dropped"). JSON: {"type":"kept","file","written","tracks","counted","notes","dropped":[...]},
// with counted (the tracks the header counts) null for a file without a header.
std::string repair_summary(const std::string& file, const std::string& written,
                           const file_report& report, output_form form);

// Keeps, of a repair's changes, what each that drops part of the file says: bytes between or
// after chunks, a stretch read out of step, a second file run on, tracks past what a header
// counts, the rest of a cut file. Every one counts, whatever the findings shown.
class dropped_parts final : public strict::finding_sink {
 public:
  explicit dropped_parts(std::vector<std::string>& parts) : parts_(parts) {}
  void add(strict::finding found) override;

 private:
  std::vector<std::string>& parts_;
};

}  // namespace seqlist::check
