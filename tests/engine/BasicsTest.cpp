/*
 * Checks that colours compare with a tolerance or exactly, depending on the call, and that random
 * ranges stay in bounds and repeat after reseeding.
 */
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/Types.h"

using namespace hl;

TEST(Color, SameAtTheThreshold) {
  Color red{1, 0, 0, 1};
  EXPECT_TRUE(red.Same({1 - 0.000005f, 0, 0, 1}));
  EXPECT_FALSE(red.Same({1 - 0.001f, 0, 0, 1}));
  EXPECT_TRUE((Color{1, 1, 1, 1}).IsWhite());
  EXPECT_TRUE(Color{}.IsClear());
  // Map keys compare exactly.
  EXPECT_NE(red, (Color{1 - 0.000005f, 0, 0, 1}));
}

TEST(Random, RangesStayInBoundsAndRepeatPerSeed) {
  Random::Seed(42);
  std::vector<int> first;
  bool sawMin = false, sawTop = false;
  for (int i = 0; i < 10000; ++i) {
    int v = Random::Range(-3, 4);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 4);
    sawMin |= v == -3;
    sawTop |= v == 3;
    if (i < 20) first.push_back(v);
    float f = Random::Range(0.5f, 2.0f);
    ASSERT_GE(f, 0.5f);
    ASSERT_LE(f, 2.0f);
  }
  EXPECT_TRUE(sawMin && sawTop);
  EXPECT_EQ(Random::Range(5, 5), 5);
  Random::Seed(42);
  for (int v : first) {
    EXPECT_EQ(Random::Range(-3, 4), v);
    // Drawn and dropped, so that the replay makes the same sequence of calls as the first loop;
    // skipping it could shift the integers.
    Random::Range(0.5f, 2.0f);
  }
}
