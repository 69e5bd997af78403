/*
 * Runs the command from its arguments to its exit status. check_all lists the files and settles
 * the repair targets first, then has check_one work on each file and a second step write the
 * results in list order. check_one writes to strings instead of the streams, so the output of
 * files checked at the same time can't mix. run_account gathers the outcomes for the summary and
 * the status.
 */
#include "check/run_seqcheck.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "check/check_command.h"
#include "check/check_file.h"
#include "check/check_summary.h"
#include "check/file_list.h"
#include "check/finding_report.h"
#include "check/parallel_checks.h"
#include "check/repair_files.h"
#include "check/repair_summary.h"

namespace seqlist::check {
namespace {

// What one file gives: its report and the text it writes to each stream.
struct file_outcome {
  file_report report;
  std::string out;
  std::string err;
  bool failed = false;  // the file could not be read, or its repair not written
};

// What every file's check shares.
struct check_run {
  const check_command& command;
  check_options options;
  std::vector<input_file> files;
  // Either empty or as long as `files`, with the same index for the same input.
  std::vector<repair_target> targets;  // under --repair, where each input's repair goes
  std::mutex listing_lock;
};

// Appends, so one file can report several problems. Setting `failed` is what brings the exit
// status to 2.
void note_problem(file_outcome& outcome, const std::string& problem) {
  outcome.err += "seqcheck: " + problem + "\n";
  outcome.failed = true;
}

output_form form_of(const check_command& command) {
  return command.json ? output_form::json : output_form::text;
}

file_outcome check_one(check_run& run, std::size_t item) {
  const input_file& input = run.files[item];
  file_outcome outcome;
  const repair_target* target = run.targets.empty() ? nullptr : &run.targets[item];
  // A refused target leaves this empty, so the file is still checked and its findings are still
  // listed.
  std::string repair_to = target != nullptr && target->refusal.empty() ? target->path : "";
  if (input.problem.empty()) {
    outcome.report = check_file(input.name, run.options, run.listing_lock, repair_to);
  } else {
    // A problem met while listing the files goes into the report, so that the steps below treat it
    // like a failed reading.
    outcome.report.problem = input.problem;
  }
  if (!outcome.report.readable()) note_problem(outcome, outcome.report.problem);
  if (run.command.info && !run.command.json) outcome.out = info_line(input.name, outcome.report);
  outcome.out += finding_lines(input.name, outcome.report, form_of(run.command));
  // The music's findings alone call for no repair: it leaves the music as it is.
  if (!outcome.report.has_departures() || target == nullptr) return outcome;
  // A refusal is reported only from here on, past the return above: an input that needs no repair
  // does not fail the run because its target was refused.
  const std::string& failure =
      target->refusal.empty() ? outcome.report.repair_problem : target->refusal;
  if (!failure.empty()) {
    note_problem(outcome, failure);
    // Under JSON the failure goes to both streams, so a reader of the records alone learns of it
    // too.
    if (run.command.json) outcome.out += repair_failed_json(input.name, target->path, failure);
  } else if (outcome.report.repaired) {
    outcome.out += repaired_lines(input.name, target->path, outcome.report.findings,
                                  outcome.report.not_kept, form_of(run.command));
    outcome.out += repair_summary(input.name, target->path, outcome.report, form_of(run.command));
  }
  return outcome;
}

// Makes the repair folder when it is missing; false when that fails.
bool make_repair_folder(const std::string& folder, std::FILE* err) {
  // The error code is tested rather than the returned bool, which is also false when the folder
  // already exists.
  std::error_code failed;
  std::filesystem::create_directories(std::filesystem::path(folder), failed);
  if (!failed) return true;
  std::fprintf(err, "seqcheck: can't create %s: %s\n", folder.c_str(), failed.message().c_str());
  return false;
}

// The exit status and the summary, fed with each file's outcome in order.
class run_account {
 public:
  void add(const file_outcome& outcome) {
    summary_.add(outcome.report);
    failed_ = failed_ || outcome.failed;
    found_ = found_ || outcome.report.has_findings();
  }
  // A failure outranks findings: one unreadable file among others with findings gives 2, not 1.
  int status() const { return failed_ ? 2 : found_ ? 1 : 0; }
  const check_summary& summary() const { return summary_; }

 private:
  check_summary summary_;
  bool failed_ = false;
  bool found_ = false;
};

void write_summary(const check_command& command, const check_summary& summary, std::FILE* out) {
  // JSON gets its summary record even when the text form would leave the summary out.
  if (command.json) {
    std::fputs(summary.json().c_str(), out);
  } else if (summary.worth_showing()) {
    std::fputs(summary.text().c_str(), out);
  }
}

check_options options_of(const check_command& command) {
  check_options options;
  options.errors_only = command.errors_only;
  // Naming a target module turns the music checks on by itself.
  options.music.music = command.music || command.target != nullptr;
  options.music.module = command.target;
  options.file_music = command.json || command.info;
  return options;
}

int check_all(const check_command& command, std::FILE* out, std::FILE* err) {
  if (!command.repair_dir.empty() && !make_repair_folder(command.repair_dir, err)) return 2;
  check_run run{command, options_of(command), files_to_check(command.paths), {}, {}};
  // The targets must be complete before the checks start, because check_one reads them without a
  // lock.
  if (!command.repair_dir.empty())
    run.targets = repair_targets(run.files, command.repair_dir, command.force);
  // Sized in advance, so that each check fills a slot of its own and the vector never moves while
  // others write to it.
  std::vector<file_outcome> outcomes(run.files.size());
  run_account account;
  run_in_order(
      run.files.size(), command.jobs,
      [&](std::size_t item) { outcomes[item] = check_one(run, item); },
      [&](std::size_t item) {
        // The size is passed because fputs would stop at a zero byte in the text. Flushing before
        // the problems are written keeps a file's findings ahead of them where both streams go to
        // one place.
        std::fwrite(outcomes[item].out.data(), 1, outcomes[item].out.size(), out);
        std::fflush(out);
        std::fputs(outcomes[item].err.c_str(), err);
        account.add(outcomes[item]);
        // Frees the text and findings already written, so that a long run does not hold them all
        // to its end.
        outcomes[item] = file_outcome();
      });
  write_summary(command, account.summary(), out);
  // ferror also catches a write that failed earlier in the loop, which this last flush alone could
  // miss. Lost output outranks the account's status.
  if (std::fflush(out) != 0 || std::ferror(out)) {
    std::fputs("seqcheck: can't write standard output\n", err);
    return 2;
  }
  return account.status();
}

}  // namespace

int run_seqcheck(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
  check_command command = parse_check_command(argc, argv);
  switch (command.what) {
    case check_command::show_help:
      std::fputs(check_usage, out);
      // The text may still be in the buffer, so only the flush shows whether it could be written.
      return std::fflush(out) == 0 ? 0 : 2;
    case check_command::show_version:
      std::fputs("seqcheck " SEQLIST_VERSION "\n", out);
      return std::fflush(out) == 0 ? 0 : 2;
    case check_command::usage_error:
      std::fprintf(err, "seqcheck: %s\n%s", command.problem.c_str(), check_usage);
      return 2;
    default:
      return check_all(command, out, err);
  }
}

}  // namespace seqlist::check
