#include "check/check_file.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>

#include "check/file_list.h"
#include "check/finding_tally.h"
#include "check/line_placing.h"
#include "check/listing_lines.h"
#include "check/music_reading.h"
#include "check/problem_text.h"
#include "check/repair_files.h"
#include "check/repair_summary.h"
#include "rebuild/mapped_file_source.h"
#include "rebuild/output_file.h"
#include "scan/byte_input.h"
#include "strict/file_reading.h"
#include "strict/whole_input.h"

namespace seqlist::check {
namespace {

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

// Hands each finding to two sinks.
class both_sinks final : public strict::finding_sink {
 public:
  both_sinks(strict::finding_sink& first, strict::finding_sink& second)
      : first_(first), second_(second) {}
  void add(strict::finding found) override {
    second_.add(found);
    first_.add(std::move(found));
  }

 private:
  strict::finding_sink& first_;
  strict::finding_sink& second_;
};

// Lists the file, under the lock, to place the findings kept on their listing lines.
void place_on_lines(const std::uint8_t* data, std::size_t size, const std::string& name,
                    file_report& report, std::mutex& listing_lock) {
  std::vector<listed_place> places;
  places.reserve(report.findings.size());
  for (const located_finding& f : report.findings) places.push_back(listed_place_of(f.found));
  std::vector<long> lines;
  {
    std::lock_guard<std::mutex> hold(listing_lock);
    memory_source file(data, size);
    lines = listing_lines(file, name, places);
  }
  for (std::size_t i = 0; i < lines.size(); ++i) report.findings[i].line = lines[i];
  // The reading reports some findings after it has read on, those of the header at the end.
  std::stable_sort(report.findings.begin(), report.findings.end(),
                   [](const located_finding& a, const located_finding& b) {
                     return a.line != b.line ? a.line < b.line : a.found.offset < b.found.offset;
                   });
}

// The findings of the file's `size` bytes at `data`, its music's among them, each on its
// listing line, and its repair into `repair_to` where that is not empty and the format has
// findings.
void check_held_bytes(const std::uint8_t* data, std::size_t size, const std::string& name,
                      const check_options& options, std::mutex& listing_lock,
                      const std::string& repair_to, file_report& report) {
  finding_tally tally(options, report);
  strict_tally strict_findings(tally);
  dropped_parts drops(report.dropped);
  both_sinks findings(strict_findings, drops);
  strict::file_reading file(data, static_cast<std::int64_t>(size), findings);
  if (!file.unreadable().empty()) {
    report.problem = name + ": " + file.unreadable();
    return;
  }
  line_placing lines([&] {
    if (report.has_findings()) place_on_lines(data, size, name, report, listing_lock);
  });
  file_music music(file, options, tally, report);
  // Once the tally keeps no more findings, the listing that places them runs beside the music.
  if (tally.full()) {
    lines.start();
  } else {
    tally.when_full([&lines] { lines.start(); });
  }
  music.read(report);
  tally.when_full(nullptr);
  lines.finish();
  music.place(report);
  if (!report.has_findings()) return;
  // The music's findings alone call for no repair: it leaves the music as it is.
  if (repair_to.empty() || !report.has_departures()) return;
  report.repair_problem = write_repair(file, repair_to, listing_lock, report.kept);
  report.repaired = report.repair_problem.empty();
}

// Checks a regular file where it lies, mapped rather than copied, where the system maps files and
// a chunk ID stands in its first megabyte; false, with nothing done, where it does not.
bool check_in_place(std::FILE* file, const std::string& name, const check_options& options,
                    std::mutex& listing_lock, const std::string& repair_to, file_report& report) {
  rebuild::mapped_file_source mapped(file);
  std::size_t size = 0;
  const std::uint8_t* bytes = mapped.bytes_in_place(size);
  if (bytes == nullptr || !strict::id_in_first_megabyte(bytes, size)) return false;
  check_held_bytes(bytes, size, name, options, listing_lock, repair_to, report);
  return true;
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
  if (check_in_place(file.get(), name, options, listing_lock, repair_to, report)) return report;
  file_source source(file.get());
  std::error_code no_size;
  std::uintmax_t size = std::filesystem::file_size(name, no_size);
  // A file that can be read twice is looked through, not held, where it is no MIDI file.
  std::function<bool()> rewind;
  if (!no_size) rewind = [&file] { return std::fseek(file.get(), 0, SEEK_SET) == 0; };
  strict::midi_bytes read =
      strict::read_midi_bytes(source, no_size ? 0 : static_cast<std::size_t>(size), rewind);
  if (std::ferror(file.get()) != 0 || read.failed) {
    report.problem = cant("read", name);
    return report;
  }
  if (!read.held) {
    report.problem = name + ": not a MIDI file";
    return report;
  }
  const std::vector<std::uint8_t>& bytes = read.bytes;
  check_held_bytes(bytes.data(), bytes.size(), name, options, listing_lock, repair_to, report);
  return report;
}

file_report check_bytes(const std::uint8_t* data, std::size_t size, const std::string& name,
                        const check_options& options, std::mutex& listing_lock) {
  file_report report;
  check_held_bytes(data, size, name, options, listing_lock, "", report);
  return report;
}

}  // namespace seqlist::check
