#pragma once
// A flag a test thread waits for and another opens; opening it twice is
// harmless (a forked copy may run the job that opens one again).
#include <condition_variable>
#include <mutex>

namespace hl::test {

class Latch {
 public:
  void Open() {
    std::lock_guard guard(lock_);
    open_ = true;
    changed_.notify_all();
  }
  void Wait() {
    std::unique_lock guard(lock_);
    changed_.wait(guard, [this] { return open_; });
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  bool open_ = false;
};

}  // namespace hl::test
