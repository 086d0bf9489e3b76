/*
 * Checks when each kind of wait resumes, in what order routines run, and that ending or stopping
 * one tears it down. Starting a routine on a RoutineRunner runs it at once up to its first wait;
 * Frame then plays one frame by hand, advancing Time, updating the routines, logging a draw and
 * running the end-of-frame waits. The routines write to a shared log, often with the frame number,
 * so the expected logs are exact schedules, while Guard counts the teardowns.
 */
#include <gtest/gtest.h>

#include "../EngineTest.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/RoutineRunner.h"
#include "engine/Routines.h"
#include "engine/Time.h"

using namespace hl;

namespace {

constexpr float kDt = 1.0f / 60;
using Log = std::vector<std::string>;

std::string At(const std::string& what) { return what + " " + std::to_string(Time::FrameCount()); }

// Counts the routine frames that were torn down.
struct Guard {
  // Guard is a local of the routine, so this counter goes up when the body ends, when it throws,
  // or when the routine is destroyed in the middle of a wait.
  int* destroyed;
  ~Guard() { ++*destroyed; }
};

class RoutineTest : public hl::test::EngineTest {
 protected:
  void SetUp() override { Time::Reset(); }

  // One frame in the loop's order; frames are numbered from 1. `before` runs
  // where the component updates would.
  void Frame(const std::function<void()>& before = {}) {
    Time::BeginFrame(kDt);
    if (before) before();
    // A routine started by before is already at its first wait. A NextFrame taken there must not
    // end in this same pass, or Ticker would log twice in frame 1.
    Routines::Update();
    log.push_back(At("draw"));
    Routines::EndOfFrame();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  Log log;
  int destroyed = 0;     // counted by Guard; outlives the runner's routines
  RoutineRunner runner;  // last: its routines die first
};

// The coroutine keeps these references, not copies, so the log and the flag must outlive it.
Routine EveryWait(Log& log, const bool& ready) {
  log.push_back(At("start"));
  co_await WaitForSeconds{0.1f};
  log.push_back(At("seconds"));
  co_await NextFrame{};
  log.push_back(At("frame"));
  co_await EndOfFrame{};
  log.push_back(At("end"));
  // Asked for at the end of frame 8, so it must last until the end of frame 9 and not resume in
  // the same pass.
  co_await EndOfFrame{};
  log.push_back(At("end again"));
  co_await WaitUntil{[&ready] { return ready; }};
  log.push_back(At("until"));
  co_await WaitUntil{[] { return true; }};  // true already: the next pass goes on
  log.push_back(At("done"));
}

TEST_F(RoutineTest, ResumesAfterSecondsFrameEndOfFrameAndCondition) {
  bool ready = false;
  RoutineHandle h;
  Frame([&] { h = runner.Start(EveryWait(log, ready)); });
  Frames(10);
  Frame([&] { ready = true; });  // frame 12
  Frame();
  EXPECT_FALSE(h.IsRunning());
  // Keeps only the draws of frames 8 and 9, which show that the end-of-frame waits resume after
  // drawing.
  std::erase_if(log, [](const std::string& s) { return s.rfind("draw", 0) == 0 && s != "draw 8" && s != "draw 9"; });
  // 0.1 s after frame 1 is frame 7; the end of the frame comes after drawing.
  const Log expected = {"start 1", "seconds 7", "frame 8", "draw 8", "end 8", "draw 9",
                        "end again 9", "until 12", "done 13"};
  EXPECT_EQ(log, expected);
}

// GCC 12 copies a lambda or an aggregate made inside a co_await bit for bit
// into the routine and destroys both copies: each form below used to free a
// wait's condition twice.
Routine TemporaryWaits(Log& log, const bool& a, const bool& b, const bool& c, int rounds) {
  co_await WaitUntil{[&a, &b, &c] { return a || b || c; }};  // too big to sit inside a std::function
  log.push_back(At("top"));
  if (rounds > 0) {
    co_await WaitUntil{[&a, &b, &c, rounds] { return (a || b || c) && rounds > 0; }};
    log.push_back(At("branch"));
  }
  for (int i = 0; i < rounds; ++i) {
    for (int h = 0; h < 2; ++h)
      if (const bool* p = &a) {
        co_await WaitUntil{[p, &b, &c] { return *p || b || c; }};
        log.push_back(At("nested"));
      }
    co_await WaitForSeconds{0.0f};
  }
}

TEST_F(RoutineTest, TemporaryWaitsAreSafeInEveryForm) {
  bool a = false, b = false, c = false;
  RoutineHandle h;
  Frame([&] { h = runner.Start(TemporaryWaits(log, a, b, c, 2)); });
  Frame([&] { c = true; });  // frame 2
  Frames(8);
  EXPECT_FALSE(h.IsRunning());
  std::erase_if(log, [](const std::string& s) { return s.rfind("draw", 0) == 0; });
  // Each wait takes a frame even if its condition already holds. c turns true in frame 2, the
  // branch follows in 3 and the first round in 4 and 5; the zero-second wait uses up frame 6,
  // which puts the second round in 7 and 8.
  EXPECT_EQ(log, (Log{"top 2", "branch 3", "nested 4", "nested 5", "nested 7", "nested 8"}));

  // A condition that owns what it captures cannot be kept by value safely,
  // so it does not compile; the routine's own local, captured by reference, can.
  auto owning = [p = std::make_shared<bool>(true)] { return *p; };
  static_assert(!std::is_constructible_v<WaitUntil, decltype(owning)>);
  // A bitwise copy of such a type is a valid copy and its destructor does nothing, so destroying
  // both copies frees nothing twice.
  static_assert(std::is_trivially_copyable_v<WaitUntil> && std::is_trivially_copyable_v<WaitForSeconds> &&
                std::is_trivially_copyable_v<NextFrame> && std::is_trivially_copyable_v<EndOfFrame>);
}

// name is taken by value so that it lives in the coroutine's frame; a reference to the caller's
// temporary string would dangle once the Start statement ended.
Routine Ticker(Log& log, std::string name, int frames) {
  for (int i = 0; i < frames; ++i) {
    log.push_back(At(name));
    co_await NextFrame{};
  }
}

Routine Spawner(Log& log, RoutineRunner& runner) {
  log.push_back(At("spawner"));
  co_await NextFrame{};
  log.push_back(At("spawner"));
  runner.Start(Ticker(log, "late", 2));  // runs at once, then after everyone older
  co_await NextFrame{};
  log.push_back(At("spawner"));
}

TEST_F(RoutineTest, ResumeInStartOrderAndStartsRunAtOnce) {
  // A second runner shows that start order holds across runners: the spawner runs between a and c
  // although it belongs to other.
  RoutineRunner other;
  Frame([&] {
    runner.Start(Ticker(log, "a", 3));
    other.Start(Spawner(log, runner));
    runner.Start(Ticker(log, "c", 3));
  });
  Frames(2);
  std::erase_if(log, [](const std::string& s) { return s.rfind("draw", 0) == 0; });
  const Log expected = {"a 1", "spawner 1", "c 1",                        //
                        "a 2", "spawner 2", "late 2", "c 2",              //
                        "a 3", "spawner 3", "c 3",         "late 3"};
  EXPECT_EQ(log, expected);
}

Routine Forever(Log& log, std::string name, int& destroyed) {
  Guard g{&destroyed};
  for (;;) {
    log.push_back(name);
    co_await NextFrame{};
  }
}

Routine StopsItself(Log& log, RoutineRunner& runner, RoutineHandle& self, int& destroyed) {
  Guard g{&destroyed};
  // The handle is assigned only after Start returns, so the routine has to wait once before it
  // reads self.
  co_await NextFrame{};
  // A coroutine may be destroyed only while suspended, so stopping the running one takes effect at
  // its next wait.
  runner.Stop(self);
  log.push_back("after stop");  // runs on to its next wait
  co_await NextFrame{};
  log.push_back("never");
}

Routine KillsItsRunner(Log& log, std::unique_ptr<RoutineRunner>& owner, int& destroyed) {
  Guard g{&destroyed};
  co_await NextFrame{};
  // Destroys the runner from inside its own routine. The log and the counter belong to the test,
  // so they can still be used afterwards.
  owner.reset();
  log.push_back("runner gone");
  co_await NextFrame{};
  log.push_back("never");
}

TEST_F(RoutineTest, StopOneStopAllAndDyingRunners) {
  RoutineHandle a = runner.Start(Forever(log, "a", destroyed));
  runner.Start(Forever(log, "b", destroyed));
  RoutineRunner foreign;
  foreign.Stop(a);  // not its routine
  Frame();
  runner.Stop(a);
  EXPECT_FALSE(a.IsRunning());
  EXPECT_EQ(destroyed, 1);
  Frame();
  runner.StopAll();
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(runner.Count(), 0);
  Frames(2);
  std::erase_if(log, [](const std::string& s) { return s.rfind("draw", 0) == 0; });
  EXPECT_EQ(log, (Log{"a", "b", "a", "b", "b"}));

  log.clear();
  destroyed = 0;
  RoutineHandle self;
  self = runner.Start(StopsItself(log, runner, self, destroyed));
  auto owned = std::make_unique<RoutineRunner>();
  owned->Start(Forever(log, "owned", destroyed));
  owned->Start(KillsItsRunner(log, owned, destroyed));
  auto dropped = std::make_unique<RoutineRunner>();
  dropped->Start(Forever(log, "dropped", destroyed));
  dropped.reset();
  // Only the routine of the dropped runner is gone so far; the next frames add StopsItself and the
  // two routines of owned, which makes 4.
  EXPECT_EQ(destroyed, 1);
  Frames(3);
  EXPECT_EQ(destroyed, 4);
  EXPECT_EQ(Routines::Count(), 0u);
  std::erase_if(log, [](const std::string& s) { return s.rfind("draw", 0) == 0; });
  EXPECT_EQ(log, (Log{"owned", "dropped", "after stop", "owned", "runner gone"}));
}

TEST_F(RoutineTest, KeyedStartStopsTheRoutineUnderItsKey) {
  runner.Start("TutorialNextSpawnStep", Forever(log, "first", destroyed));
  RoutineHandle keep = runner.Start("other", Forever(log, "other", destroyed));
  Frame();
  // The old routine under the key is torn down within this call, with no frame in between.
  RoutineHandle second = runner.Start("TutorialNextSpawnStep", Forever(log, "second", destroyed));
  EXPECT_EQ(destroyed, 1);
  Frame();
  runner.Stop("TutorialNextSpawnStep");
  // Stopping a key again, or one that was never used, does nothing.
  runner.Stop("TutorialNextSpawnStep");
  runner.Stop("missing");
  EXPECT_FALSE(second.IsRunning());
  EXPECT_TRUE(keep.IsRunning());
  EXPECT_EQ(destroyed, 2);
  std::erase_if(log, [](const std::string& s) { return s.rfind("draw", 0) == 0; });
  // second runs after other because it started later; taking over an older key does not give it
  // the older place.
  EXPECT_EQ(log, (Log{"first", "other", "first", "other", "second", "other", "second"}));
}

Routine Inner(Log& log, int& destroyed, bool fail) {
  Guard g{&destroyed};
  log.push_back(At("inner"));
  co_await NextFrame{};
  co_await NextFrame{};
  if (fail) throw std::runtime_error("broken asset");
  log.push_back(At("inner done"));
}

Routine Outer(Log& log, int& destroyed, bool fail) {
  Guard g{&destroyed};
  log.push_back(At("outer"));
  // The await itself costs no frame: Inner starts at once, and when it ends Outer goes on in the
  // same pass, so both finish in frame 3.
  co_await Inner(log, destroyed, fail);
  log.push_back(At("outer done"));
}

TEST_F(RoutineTest, AwaitedRoutineRunsToItsEndInsideTheCaller) {
  Frame([&] { runner.Start(Outer(log, destroyed, false)); });
  Frames(3);
  std::erase_if(log, [](const std::string& s) { return s.rfind("draw", 0) == 0; });
  EXPECT_EQ(log, (Log{"outer 1", "inner 1", "inner done 3", "outer done 3"}));
  EXPECT_EQ(destroyed, 2);

  // Stopping the caller tears down the routine it awaits; a failing routine
  // ends with its callers and leaves the others running.
  destroyed = 0;
  RoutineHandle h = runner.Start(Outer(log, destroyed, false));
  Frame();
  runner.Stop(h);
  EXPECT_EQ(destroyed, 2);
  RoutineHandle failing = runner.Start(Outer(log, destroyed, true));
  RoutineHandle healthy = runner.Start(Forever(log, "healthy", destroyed));
  Frames(3);
  EXPECT_FALSE(failing.IsRunning());
  EXPECT_TRUE(healthy.IsRunning());
  // Two from the stopped pair and two from the failing pair; healthy is still waiting and not
  // counted.
  EXPECT_EQ(destroyed, 4);
}

TEST_F(RoutineTest, TimeScaleZeroHoldsSecondsButNotFrames) {
  bool secondsDone = false;
  // done is a parameter and not a capture, because a coroutine reaches captures through the lambda
  // object, which would then have to outlive it.
  auto waitSeconds = [](bool& done) -> Routine {
    co_await WaitForSeconds{0.05f};
    done = true;
  };
  runner.Start(waitSeconds(secondsDone));
  runner.Start(Ticker(log, "tick", 5));
  Time::SetTimeScale(0);
  Frames(10);
  EXPECT_FALSE(secondsDone);
  Time::SetTimeScale(1);
  // Three steps of 1/60 s make up the 0.05 s, none of which passed while the scale was 0.
  Frames(3);
  EXPECT_TRUE(secondsDone);
  // One tick comes at Start, and the three frames after the scale is restored could add only
  // three, so 5 shows that ticks went on while time stood still.
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& s) { return s.rfind("tick", 0) == 0; }), 5);
}

}  // namespace
