#include "check/parallel_checks.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "strict/threads_start.h"

namespace seqlist::check {
namespace {

class ordered_pool {
 public:
  ordered_pool(std::size_t count, unsigned jobs, const std::function<void(std::size_t)>& work)
      : count_(count), ahead_(std::size_t{4} * jobs), work_(work), done_(count), failed_(count) {}

  // Each worker takes the next item while it is not too far ahead of the delivery.
  void work_items() {
    for (;;) {
      std::size_t item;
      {
        std::unique_lock<std::mutex> hold(lock_);
        room_.wait(hold,
                   [this] { return stop_ || next_ >= count_ || next_ < delivered_ + ahead_; });
        if (stop_ || next_ >= count_) return;
        item = next_++;
      }
      run(item);
    }
  }

  // Waits until the item is done; raises what its work raised.
  void wait_for(std::size_t item) {
    std::unique_lock<std::mutex> hold(lock_);
    finished_.wait(hold, [&] { return done_[item] != 0; });
    if (failed_[item]) std::rethrow_exception(failed_[item]);
  }

  void delivered(std::size_t item) {
    {
      std::lock_guard<std::mutex> hold(lock_);
      delivered_ = item + 1;
    }
    room_.notify_one();  // one more item may be taken
  }

  void stop() {
    {
      std::lock_guard<std::mutex> hold(lock_);
      stop_ = true;
    }
    room_.notify_all();
  }

 private:
  void run(std::size_t item) {
    std::exception_ptr failure;
    try {
      work_(item);
    } catch (...) {
      failure = std::current_exception();
    }
    {
      std::lock_guard<std::mutex> hold(lock_);
      done_[item] = 1;
      failed_[item] = failure;
    }
    finished_.notify_one();  // only the delivery waits for items
  }

  const std::size_t count_;
  const std::size_t ahead_;
  const std::function<void(std::size_t)>& work_;
  std::mutex lock_;
  std::condition_variable room_;
  std::condition_variable finished_;
  std::size_t next_ = 0;
  std::size_t delivered_ = 0;
  bool stop_ = false;
  std::vector<char> done_;
  std::vector<std::exception_ptr> failed_;
};

// Stops the pool and joins its threads when the delivery ends, normally or not.
class worker_threads {
 public:
  worker_threads(ordered_pool& pool, unsigned count) : pool_(pool) {
    for (unsigned i = 0; i < count; ++i) threads_.emplace_back([&pool] { pool.work_items(); });
  }
  worker_threads(const worker_threads&) = delete;
  worker_threads& operator=(const worker_threads&) = delete;
  ~worker_threads() {
    pool_.stop();
    for (std::thread& thread : threads_) thread.join();
  }

 private:
  ordered_pool& pool_;
  std::vector<std::thread> threads_;
};

}  // namespace

void run_in_order(std::size_t count, unsigned jobs, const std::function<void(std::size_t)>& work,
                  const std::function<void(std::size_t)>& deliver) {
  unsigned threads = static_cast<unsigned>(std::min<std::size_t>(std::max(jobs, 1u), count));
  if (threads <= 1 || !strict::threads_start) {
    // One job needs no thread: the calling thread does the work, and does all of it in builds
    // without threads, such as WebAssembly's.
    for (std::size_t item = 0; item < count; ++item) work(item), deliver(item);
    return;
  }
  ordered_pool pool(count, threads, work);
  worker_threads workers(pool, threads);
  for (std::size_t item = 0; item < count; ++item) {
    pool.wait_for(item);
    deliver(item);
    pool.delivered(item);
  }
}

}  // namespace seqlist::check
