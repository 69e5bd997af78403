/*
 * Runs items on four threads through run_in_order and checks what reaches the delivering callback:
 * results in item order, and a failure raised only after the items before it. The same rule is
 * then checked on the whole seqcheck command, where the output with four jobs must equal that with
 * one. The files have to be written before the runs, and the one-job run comes first because its
 * output is the yardstick.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "check/parallel_checks.h"
#include "support/run_seqcheck.h"

namespace seqlist::check {
namespace {

// Work of uneven size, so that later items often finish before earlier ones.
long uneven_work(std::size_t item) {
  long sum = 0;
  // 7919 leaves 2 when divided by 13, so item 6 takes 240000 rounds and item 7 only 20000.
  long rounds = static_cast<long>((item * 7919) % 13) * 20000;
  for (long i = 0; i < rounds; ++i) sum += i % 7;
  // Adding the item keeps results apart where the rounds are equal: items 0 and 13 both do none,
  // yet return 0 and 13.
  return sum + static_cast<long>(item);
}

TEST(ParallelChecks, DeliveredInOrderWithEachResult) {
  const std::size_t count = 300;
  // The work never returns a negative number, so -1 shows an item delivered before its work was
  // stored.
  std::vector<long> results(count, -1);
  std::vector<std::size_t> order;
  run_in_order(
      count, 4, [&](std::size_t item) { results[item] = uneven_work(item); },
      [&](std::size_t item) {
        EXPECT_EQ(results[item], uneven_work(item));
        // The vector has no lock: deliveries must not overlap.
        order.push_back(item);
      });
  ASSERT_EQ(order.size(), count);
  for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(order[i], i);
}

TEST(ParallelChecks, FailureOfAnItemRaisedAfterTheItemsBefore) {
  std::vector<std::size_t> delivered;
  EXPECT_THROW(run_in_order(
                   50, 4,
                   [](std::size_t item) {
                     if (item == 20) throw std::runtime_error("item 20");
                   },
                   [&](std::size_t item) { delivered.push_back(item); }),
               std::runtime_error);
  // Items 0 to 19 are delivered. Later ones may have run on other threads, but none is handed
  // over.
  EXPECT_EQ(delivered.size(), 20u);
}

// Whether each name's first appearance in `out` comes after the one before it. The names are
// found by their file names, which JSON writes as they are, whatever the separator before them.
bool in_order(const std::string& out, const std::vector<std::string>& names) {
  std::size_t previous = 0;
  for (const std::string& name : names) {
    // Each search starts at the beginning of the output, so a name out of place is found at a
    // smaller position.
    std::size_t at = out.find(std::filesystem::path(name).filename().string() + "\"");
    if (at == std::string::npos || at < previous) return false;
    previous = at;
  }
  return true;
}

TEST(ParallelChecks, ManyFilesInArgumentOrderWhateverTheJobs) {
  std::filesystem::create_directories(testing::scratch_dir() + "/many");
  std::vector<std::string> names;
  for (int i = 0; i < 40; ++i) {
    char base[32];
    // Two digits make the order by name equal the order by number, which the folder run below
    // depends on.
    std::snprintf(base, sizeof base, "%02d.mid", i);
    // As the folder's search names it, with the system's separator.
    std::string name = (std::filesystem::path("many") / base).string();
    testing::write_scratch_file(name, i % 3 == 0 ? testing::check_files::standard()
                                      : i % 3 == 1
                                          ? testing::check_files::long_last_track()
                                          : testing::check_files::running_status_after_meta());
    names.push_back(name);
  }
  std::vector<std::string> one_by_one{"-j", "1"};
  one_by_one.insert(one_by_one.end(), names.begin(), names.end());
  testing::command_result expected = testing::run_seqcheck(one_by_one);
  // The 14 multiples of 3 from 0 to 39 are the standard files.
  EXPECT_NE(expected.out.find("files checked: 40, standard: 14, with findings: 26"),
            std::string::npos);
  testing::command_result folder_run = testing::run_seqcheck({"-j", "4", "many"});
  EXPECT_EQ(folder_run.out, expected.out);
  EXPECT_EQ(folder_run.status, 1);

  // Reversed arguments show that the output follows the command line and is not sorted by name.
  std::vector<std::string> reversed(names.rbegin(), names.rend());
  std::vector<std::string> json_args{"--json", "-j", "4"};
  json_args.insert(json_args.end(), reversed.begin(), reversed.end());
  testing::command_result json = testing::run_seqcheck(json_args);
  EXPECT_TRUE(in_order(json.out, reversed)) << json.out;
  // Shows that in_order can fail: 00.mid now comes last, so 01.mid is found before it.
  EXPECT_FALSE(in_order(json.out, names));
}

}  // namespace
}  // namespace seqlist::check
