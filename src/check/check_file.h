// One file checked: every departure from the standard format the repair finds in it, each placed
// on the line of the file's listing that shows it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "check/check_kinds.h"
#include "music/music_analysis.h"
#include "music/targets.h"
#include "music/time_map.h"
#include "repair/standardize.h"
#include "strict/finding.h"

namespace seqlist::check {

// Where a finding inside a track stands in the music; each part unknown outside a track, and
// the bar with SMPTE time.
struct music_place {
  std::optional<std::uint64_t> tick;  // from the track's start
  std::optional<music::bar_place> bar;
  std::optional<double> seconds;
  std::optional<std::string> track_name;  // the track's first name, if it has one
};

struct located_finding {
  long line;  // the listing's line, from 1
  // A music finding has its kind in `kind` and its offset, track, tick and message here.
  strict::finding found;
  int kind = 0;  // the kind's number in check_kinds.h
  music_place place;
};

struct check_options {
  bool errors_only = false;       // warnings are left out of the findings reported
  std::size_t kept = 1000;        // findings kept with their lines; the rest are counted
  music::analysis_options music;  // the music check and its target module
  bool file_music = false;        // read the file record's music (module, duration...)
};

struct file_report {
  std::string problem;                    // why the file could not be read; empty if it was
  std::string repair_problem;             // why its repair could not be written; empty if it was
  bool repaired = false;                  // its repair was written
  repair::repair_outcome kept;            // what the repair wrote of it
  std::vector<std::string> dropped;       // what its repair dropped, each as its finding says
  std::vector<located_finding> findings;  // the first findings reported, in the listing's order
  long not_kept = 0;                      // findings reported beyond those
  long errors = 0;                        // every error found, reported or not
  long warnings = 0;                      // every warning found, reported or not (none
                                          // under errors_only)
  std::array<long, check_kind_count> kinds{};  // findings reported, by kind's number
  std::optional<music::music_facts> music;     // the file record's music, where it was read

  bool readable() const { return problem.empty(); }
  bool standard() const { return readable() && errors == 0 && warnings == 0; }
  bool has_findings() const { return !findings.empty(); }
  // A finding that the repair changes: one of the format, not of the music.
  bool has_departures() const {
    for (int kind = 0; kind < strict::finding_kind_count; ++kind) {
      if (kinds[static_cast<std::size_t>(kind)] > 0) return true;
    }
    return false;
  }
};

// Checks the named file and, when it has findings and `repair_to` is not empty, writes its
// repair there. The listing that places the findings runs under `listing_lock`, since the
// listing keeps its state in one place for the whole process; so does the making of a file.
file_report check_file(const std::string& name, const check_options& options,
                       std::mutex& listing_lock, const std::string& repair_to = "");

// The same for a file's `size` bytes at `data`, listed under the name `name`, with no repair.
file_report check_bytes(const std::uint8_t* data, std::size_t size, const std::string& name,
                        const check_options& options, std::mutex& listing_lock);

}  // namespace seqlist::check
