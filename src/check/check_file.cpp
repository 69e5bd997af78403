#include "check/check_file.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "check/file_list.h"
#include "check/listing_lines.h"
#include "check/problem_text.h"
#include "check/repair_files.h"
#include "rebuild/output_file.h"
#include "rebuild/stream_passes.h"
#include "repair/standardize.h"
#include "scan/byte_input.h"

namespace seqlist::check {
namespace {

// Keeps the first findings reported and counts everything.
class finding_tally final : public strict::finding_sink {
 public:
  finding_tally(const check_options& options, file_report& report)
      : options_(options), report_(report) {}

  void add(strict::finding found) override {
    bool error = strict::kind_severity(found.kind) == strict::severity::error;
    if (!error && options_.errors_only) return;  // left out, counts included
    ++(error ? report_.errors : report_.warnings);
    ++report_.kinds[static_cast<std::size_t>(found.kind)];
    if (report_.findings.size() < options_.kept) {
      report_.findings.push_back({0, std::move(found)});
    } else {
      ++report_.not_kept;
    }
  }

 private:
  const check_options& options_;
  file_report& report_;
};

// An open file, closed when done with; the name "-" is standard input, which stays open.
class open_file {
 public:
  explicit open_file(const std::string& name)
      : owned_(name != standard_input_name),
        file_(owned_ ? std::fopen(name.c_str(), "rb") : stdin) {
    if (!owned_) rebuild::set_binary(file_);
    // The inputs keep their own large buffers; the stream's would only copy the bytes twice.
    if (file_ != nullptr) std::setvbuf(file_, nullptr, _IONBF, 0);
  }
  open_file(const open_file&) = delete;
  open_file& operator=(const open_file&) = delete;
  ~open_file() {
    if (file_ != nullptr && owned_) std::fclose(file_);
  }
  std::FILE* get() const { return file_; }

 private:
  bool owned_;
  std::FILE* file_;
};

// A file's bytes held in memory, read from their start for each pass.
class memory_passes {
 public:
  memory_passes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::unique_ptr<byte_source> from_start() const {
    return std::make_unique<memory_source>(data_, size_);
  }
  bool failed() const { return false; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

// The findings of the whole file, read from `input` (stream_passes or memory_passes).
template <class passes>
void find_departures(passes& input, const std::string& name, file_report& report,
                     const check_options& options) {
  repair::discard_store nowhere;
  writer::midi_writer writer(nowhere);
  finding_tally tally(options, report);
  repair::standardize(*input.from_start(), writer, tally);
  if (input.failed()) report.problem = cant("read", name);
}

// Reads the file again, under the lock, to place the findings kept on their listing lines.
template <class passes>
void place_on_lines(passes& input, const std::string& name, file_report& report,
                    std::mutex& listing_lock) {
  std::vector<listed_place> places;
  places.reserve(report.findings.size());
  for (const located_finding& f : report.findings) places.push_back(listed_place_of(f.found));
  std::vector<long> lines;
  {
    std::lock_guard<std::mutex> hold(listing_lock);
    lines = listing_lines(*input.from_start(), name, places);
  }
  if (input.failed()) report.problem = cant("read", name);
  for (std::size_t i = 0; i < lines.size(); ++i) report.findings[i].line = lines[i];
  // The repair reports some findings after it has read on, those of the header at the end.
  std::stable_sort(report.findings.begin(), report.findings.end(),
                   [](const located_finding& a, const located_finding& b) {
                     return a.line != b.line ? a.line < b.line : a.found.offset < b.found.offset;
                   });
}

// The findings of the file, each on its listing line.
template <class passes>
void check_passes(passes& input, const std::string& name, const check_options& options,
                  std::mutex& listing_lock, file_report& report) {
  find_departures(input, name, report, options);
  if (report.readable() && report.has_findings()) place_on_lines(input, name, report, listing_lock);
}

}  // namespace

file_report check_file(const std::string& name, const check_options& options,
                       std::mutex& listing_lock, const std::string& repair_to) {
  file_report report;
  open_file file(name);
  if (file.get() == nullptr) {
    report.problem = cant("open", name);
    return report;
  }
  rebuild::stream_passes input(file.get());
  check_passes(input, name, options, listing_lock, report);
  if (report.readable() && report.has_findings() && !repair_to.empty()) {
    report.repair_problem = write_repair(input, repair_to, listing_lock);
    report.repaired = report.repair_problem.empty();
    if (input.failed()) report.problem = cant("read", name);
  }
  return report;
}

file_report check_bytes(const std::uint8_t* data, std::size_t size, const std::string& name,
                        const check_options& options, std::mutex& listing_lock) {
  file_report report;
  memory_passes input(data, size);
  check_passes(input, name, options, listing_lock, report);
  return report;
}

}  // namespace seqlist::check
