#include "check/check_file.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "check/finding_tally.h"
#include "check/listing_lines.h"
#include "check/music_reading.h"
#include "check/problem_text.h"
#include "check/repair_files.h"
#include "check/repair_summary.h"
#include "rebuild/stream_passes.h"
#include "scan/byte_input.h"
#include "strict/file_reading.h"
#include "strict/whole_input.h"

namespace seqlist::check {
namespace {

// An open file, closed when done with.
class open_file {
 public:
  explicit open_file(const std::string& name) : file_(std::fopen(name.c_str(), "rb")) {
    // The inputs keep their own large buffers; the stream's would only copy the bytes twice.
    if (file_ != nullptr) std::setvbuf(file_, nullptr, _IONBF, 0);
  }
  open_file(const open_file&) = delete;
  open_file& operator=(const open_file&) = delete;
  ~open_file() {
    if (file_ != nullptr) std::fclose(file_);
  }
  std::FILE* get() const { return file_; }

 private:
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
  std::vector<std::uint8_t> bytes = strict::read_whole(*input.from_start());
  finding_tally tally(options, report);
  strict_tally strict_findings(tally);
  strict::file_reading file(bytes.data(), static_cast<std::int64_t>(bytes.size()), strict_findings);
  if (!file.unreadable().empty()) {
    report.problem = name + ": " + file.unreadable();
  } else {
    read_file_music(file, options, tally, report);
  }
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
  if (report.readable() && report.has_departures() && !repair_to.empty()) {
    dropped_parts drops(report.dropped);
    report.repair_problem = write_repair(input, repair_to, listing_lock, report.kept, drops);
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
