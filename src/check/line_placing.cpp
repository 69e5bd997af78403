/*
 * Runs the placing either on its own thread or inside finish. The thread writes failure_, and
 * finish reads it only after the join.
 */
#include "check/line_placing.h"

#include "strict/threads_start.h"

namespace seqlist::check {

// Destroying a joinable std::thread would terminate the program; a failure not collected by finish
// is dropped here.
line_placing::~line_placing() {
  if (thread_.joinable()) thread_.join();
}

void line_placing::start() {
  if (started_ || !strict::threads_start) return;
  started_ = true;
  thread_ = std::thread([this] {
    try {
      place_();
    } catch (...) {
      failure_ = std::current_exception();
    }
  });
}

void line_placing::finish() {
  if (finished_) return;
  finished_ = true;
  if (!started_) return place_();
  thread_.join();
  if (failure_) std::rethrow_exception(failure_);
}

}  // namespace seqlist::check
