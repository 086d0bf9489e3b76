/*
 * Runs keyed jobs one after another on a worker thread that starts with the first request. Entries
 * hold each key's job, state and outcome, while the queue holds just the keys still to run; mutex_
 * guards both and is let go while a job runs. A thread that cannot wait its turn takes a queued
 * job away from the worker and runs it itself, through the same Run. Tickets keep an outcome from
 * landing in an entry that was forgotten and asked for again meanwhile.
 */
#include "engine/BackgroundLoader.h"

#include <pthread.h>

#include <algorithm>
#include <vector>

namespace hl {

// Every live loader, so that a fork finds each one's lock free and its queue
// whole, and the copy starts its own worker.
struct BackgroundLoaderForks {
  // A local static is built on first use, so a loader that is itself a static object can register
  // whatever the start-up order.
  static std::mutex& Lock() {
    static std::mutex lock;
    return lock;
  }
  static std::vector<BackgroundLoader*>& Live() {
    static std::vector<BackgroundLoader*> live;
    return live;
  }
  // Runs in the forking thread just before the fork. The list's lock comes first, then the
  // loaders'; no code here asks for the list's lock while holding a loader's, so the two cannot
  // block each other.
  static void Prepare() {
    Lock().lock();
    for (BackgroundLoader* l : Live()) l->mutex_.lock();
  }
  static void Parent() {
    for (BackgroundLoader* l : Live()) l->mutex_.unlock();
    Lock().unlock();
  }
  static void Child() {
    for (BackgroundLoader* l : Live()) {
      // The worker did not come along: its thread object is let go unjoined,
      // and what it was running goes back to the head of the queue.
      (void)l->worker_.release();
      for (auto& [key, entry] : l->entries_)
        if (entry.state == BackgroundLoader::State::Running) {
          entry.state = BackgroundLoader::State::Queued;
          l->queue_.push_front(key);
        }
      // The new worker waits for mutex_, released just below. With an empty queue the next Request
      // starts one.
      if (!l->queue_.empty()) l->StartWorker();
      l->mutex_.unlock();
    }
    Lock().unlock();
  }
  static void Add(BackgroundLoader* loader) {
    // Once per process, since fork handlers cannot be taken back.
    static const bool registered = ::pthread_atfork(Prepare, Parent, Child) == 0;
    (void)registered;
    std::lock_guard guard(Lock());
    Live().push_back(loader);
  }
  static void Remove(BackgroundLoader* loader) {
    std::lock_guard guard(Lock());
    std::erase(Live(), loader);
  }
};

BackgroundLoader::BackgroundLoader() { BackgroundLoaderForks::Add(this); }

BackgroundLoader::~BackgroundLoader() {
  // First, so that a fork from here on leaves this loader's mutex alone.
  BackgroundLoaderForks::Remove(this);
  std::unique_ptr<std::thread> worker;
  {
    std::lock_guard guard(mutex_);
    stopping_ = true;
    queue_.clear();
    worker = std::move(worker_);
  }
  work_.notify_all();
  // Joined with the lock released: the worker needs it to store its last outcome and to see
  // stopping_.
  if (worker) worker->join();
}

void BackgroundLoader::StartWorker() {
  if (!worker_) worker_ = std::make_unique<std::thread>([this] { Work(); });
}

// With a and b queued, an urgent c gives c, a, b; an urgent ask for b then gives b, c, a. A
// running or finished key is left alone, and a failed job counts as finished, so it runs again
// only after Forget.
void BackgroundLoader::Request(const std::string& key, Job job, bool urgent) {
  {
    std::lock_guard guard(mutex_);
    auto [it, fresh] = entries_.try_emplace(key);
    if (fresh) {
      it->second.job = std::move(job);
      it->second.ticket = nextTicket_++;
    } else if (it->second.state != State::Queued || !urgent) {
      return;
    } else {
      std::erase(queue_, key);
    }
    if (urgent) queue_.push_front(key);
    else queue_.push_back(key);
    StartWorker();
  }
  work_.notify_one();
}

bool BackgroundLoader::IsRequested(const std::string& key) const {
  std::lock_guard guard(mutex_);
  return entries_.contains(key);
}

// True for a job that threw as well; fetching its result then throws.
bool BackgroundLoader::IsReady(const std::string& key) const {
  std::lock_guard guard(mutex_);
  auto it = entries_.find(key);
  return it != entries_.end() && it->second.state == State::Done;
}

BackgroundLoader::Result BackgroundLoader::Give(const Entry& entry) {
  if (entry.error) std::rethrow_exception(entry.error);
  return entry.result;
}

BackgroundLoader::Result BackgroundLoader::Peek(const std::string& key) const {
  std::lock_guard guard(mutex_);
  auto it = entries_.find(key);
  return it != entries_.end() && it->second.state == State::Done ? Give(it->second) : nullptr;
}

BackgroundLoader::Result BackgroundLoader::Await(const std::string& key) {
  std::unique_lock lock(mutex_);
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  // Remembered because the key may be forgotten and asked for again during the wait. The entry
  // then carries another ticket, and this caller gets nullptr instead of the newer job's result.
  const uint64_t ticket = it->second.ticket;
  if (it->second.state == State::Queued) {
    // Off the queue before the lock is let go in Run, or the worker would run the job too.
    std::erase(queue_, key);
    Run(lock, key);
  }
  // Running on the worker, or on another thread that waits too.
  done_.wait(lock, [&] {
    it = entries_.find(key);
    return it == entries_.end() || it->second.ticket != ticket || it->second.state == State::Done;
  });
  return it != entries_.end() && it->second.ticket == ticket ? Give(it->second) : nullptr;
}

void BackgroundLoader::Run(std::unique_lock<std::mutex>& lock, const std::string& key) {
  Entry& entry = entries_.at(key);
  entry.state = State::Running;
  // Copies, because Forget may erase the entry during the job; past the unlock, entry must not be
  // used.
  const Job job = entry.job;
  const uint64_t ticket = entry.ticket;
  lock.unlock();
  Result result;
  std::exception_ptr error;
  try {
    result = job();
  } catch (...) {
    // Kept for whoever asks; escaping from the worker thread it would end the process.
    error = std::current_exception();
  }
  lock.lock();
  auto it = entries_.find(key);
  if (it != entries_.end() && it->second.ticket == ticket) {
    it->second.state = State::Done;
    it->second.result = std::move(result);
    it->second.error = std::move(error);
    it->second.job = nullptr;  // what it holds is not needed any more
  }
  // All of them, since the waiters may be after different keys.
  done_.notify_all();
}

void BackgroundLoader::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    const std::string key = std::move(queue_.front());
    queue_.pop_front();
    Run(lock, key);
  }
}

void BackgroundLoader::Forget(const std::string& key) {
  {
    std::lock_guard guard(mutex_);
    if (entries_.erase(key) == 0) return;
    std::erase(queue_, key);
  }
  // Wakes those waiting for this key, who then return nullptr.
  done_.notify_all();
}

size_t BackgroundLoader::GetBusyCount() const {
  std::lock_guard guard(mutex_);
  return size_t(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e.second.state != State::Done; }));
}

}  // namespace hl
