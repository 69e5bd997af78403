// The placing of a file's kept findings on their listing lines, which lists the file: on a
// thread of its own from the moment no later finding can be kept, beside the rest of the
// reading, or at the end where that moment does not come before it.
#pragma once

#include <exception>
#include <functional>
#include <thread>

namespace seqlist::check {

class line_placing {
 public:
  explicit line_placing(std::function<void()> place) : place_(std::move(place)) {}
  line_placing(const line_placing&) = delete;
  line_placing& operator=(const line_placing&) = delete;
  ~line_placing();

  // No finding kept changes from now on: the placing may start beside what follows. Where the
  // build starts no thread, it waits for `finish`.
  void start();
  // The placing is done when this returns: joined, with what it threw thrown again, or done now.
  void finish();

 private:
  std::function<void()> place_;
  std::thread thread_;
  std::exception_ptr failure_;
  bool started_ = false;
  bool finished_ = false;
};

}  // namespace seqlist::check
