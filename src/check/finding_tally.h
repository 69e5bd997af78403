// The findings of one file as they come, from the strict reader and from the music: the first
// ones kept, every one counted by kind and severity.
#pragma once

#include <functional>
#include <utility>

#include "check/check_file.h"
#include "music/music_finding.h"
#include "strict/finding.h"

namespace seqlist::check {

class finding_tally {
 public:
  finding_tally(const check_options& options, file_report& report)
      : options_(options), report_(report) {}
  void add(located_finding found);
  // Whether no later finding is kept: the kept ones are all there.
  bool full() const { return report_.findings.size() >= options_.kept; }
  // Calls `call` once, when the tally becomes full.
  void when_full(std::function<void()> call) { when_full_ = std::move(call); }

 private:
  const check_options& options_;
  file_report& report_;
  std::function<void()> when_full_;
};

// The strict reader's findings into a tally.
class strict_tally final : public strict::finding_sink {
 public:
  explicit strict_tally(finding_tally& tally) : tally_(tally) {}
  void add(strict::finding found) override;

 private:
  finding_tally& tally_;
};

// The music's findings into a tally.
class music_tally final : public music::music_sink {
 public:
  explicit music_tally(finding_tally& tally) : tally_(tally) {}
  void add(music::music_finding found) override;

 private:
  finding_tally& tally_;
};

}  // namespace seqlist::check
