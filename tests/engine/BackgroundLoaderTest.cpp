// The worker loader: results handed over by key, waits that never queue
// behind other work, errors carried across, keys dropped and asked again,
// a closing loader, and a forked copy finishing what the parent had queued.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Latch.h"
#include "engine/BackgroundLoader.h"

namespace hl {
namespace {

using test::Latch;

// A job that holds the worker until the test opens the gate.
struct Gate {
  Latch open, entered;
  BackgroundLoader::Job Job(int value) {
    return [this, value] {
      entered.Open();
      open.Wait();
      return std::make_shared<const int>(value);
    };
  }
};

BackgroundLoader::Job Value(int value) {
  return [value] { return std::make_shared<const int>(value); };
}

TEST(BackgroundLoader, HandsOverWhenDoneAndNotBefore) {
  BackgroundLoader loader;
  Gate gate;
  EXPECT_FALSE(loader.IsRequested("a"));
  loader.Request("a", gate.Job(7));
  gate.entered.Wait();  // running on the worker now
  EXPECT_TRUE(loader.IsRequested("a"));
  EXPECT_FALSE(loader.IsReady("a"));
  EXPECT_EQ(loader.Get<int>("a"), nullptr);
  EXPECT_EQ(loader.GetBusyCount(), 1u);
  gate.open.Open();
  ASSERT_NE(loader.Wait<int>("a"), nullptr);
  EXPECT_TRUE(loader.IsReady("a"));
  EXPECT_EQ(*loader.Get<int>("a"), 7);
  EXPECT_EQ(loader.GetBusyCount(), 0u);
  EXPECT_EQ(loader.Wait<int>("never asked"), nullptr);
  EXPECT_EQ(loader.Get<int>("never asked"), nullptr);
}

TEST(BackgroundLoader, AWaitRunsQueuedWorkAtOnceOnItsOwnThread) {
  BackgroundLoader loader;
  Gate gate;
  loader.Request("busy", gate.Job(1));
  gate.entered.Wait();
  std::thread::id ranOn;
  loader.Request("needed", [&ranOn] {
    ranOn = std::this_thread::get_id();
    return std::make_shared<const int>(2);
  });
  // The worker is still held by the first job: the wait must not queue behind it.
  EXPECT_EQ(*loader.Wait<int>("needed"), 2);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_FALSE(loader.IsReady("busy"));
  gate.open.Open();
  EXPECT_EQ(*loader.Wait<int>("busy"), 1);
}

TEST(BackgroundLoader, OrderKeepsFirstJobAndUrgentGoesFirst) {
  BackgroundLoader loader;
  Gate gate;
  std::mutex lock;
  std::vector<std::string> order;
  auto logged = [&](std::string name) -> BackgroundLoader::Job {
    return [&, name] {
      std::lock_guard guard(lock);
      order.push_back(name);
      return std::make_shared<const int>(int(order.size()));
    };
  };
  loader.Request("hold", gate.Job(0));
  gate.entered.Wait();
  loader.Request("b", logged("b"));
  loader.Request("c", logged("c"));
  loader.Request("b", logged("b again"));  // already asked for: the first job stays
  loader.Request("d", logged("d"), true);
  loader.Request("c", logged("c again"), true);  // moves up, keeps its job
  // Waited for apart from the loader, so that every job runs on the worker.
  Latch last;
  loader.Request("last", [&last] {
    last.Open();
    return BackgroundLoader::Result();
  });
  gate.open.Open();
  last.Wait();
  EXPECT_EQ(order, (std::vector<std::string>{"c", "d", "b"}));
}

TEST(BackgroundLoader, ErrorsReachTheOneWhoAsks) {
  BackgroundLoader loader;
  loader.Request("bad", []() -> BackgroundLoader::Result { throw std::runtime_error("no such file"); });
  EXPECT_THROW(loader.Wait<int>("bad"), std::runtime_error);
  EXPECT_TRUE(loader.IsReady("bad"));
  EXPECT_THROW(loader.Get<int>("bad"), std::runtime_error);
  // A job may also give nothing, which is not an error.
  loader.Request("empty", [] { return BackgroundLoader::Result(); });
  EXPECT_EQ(loader.Wait<int>("empty"), nullptr);
  EXPECT_TRUE(loader.IsReady("empty"));
}

TEST(BackgroundLoader, AForgottenKeyAskedAgainGetsItsNewResult) {
  BackgroundLoader loader;
  Gate gate;
  loader.Request("k", gate.Job(1));
  gate.entered.Wait();
  loader.Forget("k");
  EXPECT_FALSE(loader.IsRequested("k"));
  loader.Request("k", Value(2));
  gate.open.Open();  // the old job ends now; its result must not take the new one's place
  EXPECT_EQ(*loader.Wait<int>("k"), 2);
  loader.Forget("k");
  EXPECT_EQ(loader.Get<int>("k"), nullptr);
  loader.Forget("never asked");
}

TEST(BackgroundLoader, ClosingWaitsForTheRunningJob) {
  auto ran = std::make_shared<std::vector<int>>();
  auto lock = std::make_shared<std::mutex>();
  Gate gate;
  std::thread opener;
  {
    BackgroundLoader loader;
    loader.Request("running", [&gate, ran, lock] {
      gate.entered.Open();
      gate.open.Wait();
      std::lock_guard guard(*lock);
      ran->push_back(1);
      return BackgroundLoader::Result();
    });
    loader.Request("queued", [ran, lock] {
      std::lock_guard guard(*lock);
      ran->push_back(2);
      return BackgroundLoader::Result();
    });
    gate.entered.Wait();
    opener = std::thread([&gate] { gate.open.Open(); });
  }
  // Whether the queued job got its turn depends on when the gate opened; the
  // running one has finished before the loader was gone.
  opener.join();
  ASSERT_FALSE(ran->empty());
  EXPECT_EQ(ran->front(), 1);
}

TEST(BackgroundLoader, AForkedCopyFinishesWhatWasQueued) {
  // Flags without a lock: a lock the worker happens to hold at the fork
  // would stay locked in the copy for good.
  std::atomic<bool> entered = false, open = false;
  BackgroundLoader loader;
  loader.Request("held", [&entered, &open] {
    entered = true;
    while (!open) std::this_thread::yield();
    return std::make_shared<const int>(3);
  });
  while (!entered) std::this_thread::yield();
  loader.Request("queued", Value(4));
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Only this thread came along: the held job runs again here, unheld.
    open = true;
    const bool ok = *loader.Wait<int>("held") == 3 && *loader.Wait<int>("queued") == 4;
    ::_exit(ok ? 0 : 1);
  }
  ASSERT_GT(pid, 0);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  open = true;
  EXPECT_EQ(*loader.Wait<int>("held"), 3);
  EXPECT_EQ(*loader.Wait<int>("queued"), 4);
}

}  // namespace
}  // namespace hl
