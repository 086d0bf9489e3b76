#pragma once
// Slow preparation (reading files, decoding images) done on a worker thread
// ahead of need, so that no frame waits on a disk. Work is asked for by key;
// the frame loop polls IsReady and takes the result with Get, or Waits when it
// must have it now (a headless or replayed run, so that it ends the same on
// any machine). Results are handed over whole: a job builds its objects alone
// and shares none with the frame loop until it is done; textures are uploaded
// by the drawing thread as ever.
//
// A forked copy of the process (the content check forks plays) keeps the
// queue: work that was running or queued runs again in the copy.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

namespace hl {

class BackgroundLoader {
 public:
  using Result = std::shared_ptr<const void>;
  // Runs on the worker (or on a thread that waits for it); may throw, and
  // Get and Wait then throw the same.
  using Job = std::function<Result()>;

  BackgroundLoader();
  // Drops what is queued and waits for the job that is running.
  ~BackgroundLoader();
  BackgroundLoader(const BackgroundLoader&) = delete;
  BackgroundLoader& operator=(const BackgroundLoader&) = delete;

  // Queues the job under key; `urgent` puts it before everything queued. A
  // key already asked for keeps its job (an urgent ask still moves it up).
  void Request(const std::string& key, Job job, bool urgent = false);
  bool IsRequested(const std::string& key) const;
  bool IsReady(const std::string& key) const;
  // The result once ready, nullptr before (and for a key never asked for).
  template <class T>
  std::shared_ptr<const T> Get(const std::string& key) const {
    return std::static_pointer_cast<const T>(Peek(key));
  }
  // The result, waiting for it: a job still queued runs at once on this
  // thread. nullptr for a key never asked for.
  template <class T>
  std::shared_ptr<const T> Wait(const std::string& key) {
    return std::static_pointer_cast<const T>(Await(key));
  }
  // Drops the key and its result; a job already running finishes unseen.
  void Forget(const std::string& key);
  // Jobs queued or running.
  size_t GetBusyCount() const;

 private:
  enum class State { Queued, Running, Done };
  struct Entry {
    Job job;
    State state = State::Queued;
    uint64_t ticket = 0;  // tells a key's job apart from a later ask of the same key
    Result result;
    std::exception_ptr error;
  };

  Result Peek(const std::string& key) const;
  Result Await(const std::string& key);
  // Runs the key's queued job outside the lock and stores what it gave, if
  // the key still wants it; called and returns with the lock held.
  void Run(std::unique_lock<std::mutex>& lock, const std::string& key);
  void Work();
  void StartWorker();  // with the lock held
  static Result Give(const Entry& entry);

  friend struct BackgroundLoaderForks;

  mutable std::mutex mutex_;
  std::condition_variable work_, done_;
  std::unordered_map<std::string, Entry> entries_;
  std::deque<std::string> queue_;
  uint64_t nextTicket_ = 1;
  std::unique_ptr<std::thread> worker_;
  bool stopping_ = false;
};

}  // namespace hl
