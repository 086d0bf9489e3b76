#include <gtest/gtest.h>

#include <string>

#include "engine/Routines.h"
#include "engine/Time.h"
#include "flow/CourotineManager.h"

using namespace hl;

namespace {

// Counts the frames it runs for.
Routine Ticking(int* ticks) {
  for (;;) {
    ++*ticks;
    co_await NextFrame{};
  }
}

void Frames(int n) {
  for (int i = 0; i < n; ++i) {
    Time::BeginFrame(1.0f / 60);
    Routines::Update();
  }
}

}  // namespace

TEST(CourotineManager, AKeyHoldsOneRoutineAndStoppingForgetsIt) {
  Time::Reset();
  CourotineManager manager;
  EXPECT_EQ(CourotineManager::Instance, &manager);
  int first = 0, second = 0, other = 0;
  manager.StartCourotine("TutorialNextSpawnStep", [&] { return Ticking(&first); });
  manager.StartCourotine("other", [&] { return Ticking(&other); });
  Frames(2);
  EXPECT_EQ(first, 3);  // it runs at once to its first wait

  // The factory is asked only once the old routine is stopped.
  manager.StartCourotine("TutorialNextSpawnStep", [&] {
    EXPECT_EQ(Routines::Count(), 1u);
    return Ticking(&second);
  });
  Frames(2);
  EXPECT_EQ(first, 3);
  EXPECT_EQ(second, 3);

  manager.StopCourotine("TutorialNextSpawnStep");
  manager.StopCourotine("never started");
  Frames(2);
  EXPECT_EQ(second, 3);
  EXPECT_EQ(other, 7);  // another key is left alone, one tick a frame
  manager.StartCourotine("TutorialNextSpawnStep", [&] { return Ticking(&second); });
  EXPECT_EQ(second, 4);
}
