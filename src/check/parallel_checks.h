// Work on many items at once, with the results taken in the items' order.
#pragma once

#include <cstddef>
#include <functional>

namespace seqlist::check {

// Runs work(i) for every i below `count` on up to `jobs` threads, and deliver(i) on the calling
// thread in the order of i, each as soon as work(i) and the work of every item before it are
// done. What work(i) stores for item i is seen by deliver(i). Work runs at most a few items per
// thread ahead of the delivery, so that results waiting for an earlier item stay few. An
// exception from work(i) is raised again by the call, in place of deliver(i), once the threads
// have stopped.
void run_in_order(std::size_t count, unsigned jobs, const std::function<void(std::size_t)>& work,
                  const std::function<void(std::size_t)>& deliver);

}  // namespace seqlist::check
