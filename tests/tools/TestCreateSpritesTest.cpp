/*
 * Tests the brush bench in two ways: which brush texture and scale it picks for a part's size, and
 * the scale animation that Tab starts. The animation test drives its own frames, advancing time,
 * input, the bench and the tweens by hand.
 */
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "tools/TestCreateSprites.h"

using namespace hl;

TEST(TestCreateSprites, BrushFollowsThePartShapeAndScalesToTheMaxSize) {
  TestCreateSprites bench;
  auto variant = [&](int h, int w) -> TexturePtr {
    for (const BrushVariable& v : bench._brushVariables)
      if (v.H == h && v.W == w) return v.BrushTexture;
    return nullptr;
  };
  const struct {
    int w, h, maxSize;
    int variantH, variantW;  // 0: no variant for that shape
    // The scale is the maximum size over the longer side: 512 / 1024 = 0.5, and 600 / 300 = 2
    // enlarges. It is worked out even when no brush fits.
    float scale;
  } cases[] = {
      {256, 512, 512, 1, 2, 1},     // twice as high as wide
      {1024, 512, 512, 2, 1, 0.5f},  // twice as wide as high
      {300, 300, 600, 1, 1, 2},
      {90, 900, 512, 0, 0, 512 / 900.0f},  // longer than any brush
  };
  for (const auto& c : cases) {
    bench._maxSize = c.maxSize;
    const Brushinfo info = bench.CalculateBrushInfo(Texture(c.w, c.h));
    EXPECT_FLOAT_EQ(info.Scale, c.scale) << c.w << " x " << c.h;
    EXPECT_EQ(info.BrushTexture, c.variantH ? variant(c.variantH, c.variantW) : nullptr) << c.w << " x " << c.h;
    EXPECT_EQ(bool(info.BrushTexture), c.variantH != 0) << c.w << " x " << c.h;
  }
}

TEST(TestCreateSprites, TabPulsesThePictureSevenTimesAndAgainRestartsIt) {
  Time::Reset();
  Input::Reset();
  Scene scene;
  Node& node = scene.Root().CreateChild("Bench");
  auto& bench = node.AddComponent<TestCreateSprites>();
  constexpr float kDt = 0.125f;
  auto frames = [&](int n, bool tab = false) {
    for (int i = 0; i < n; ++i) {
      Time::BeginFrame(kDt);
      Input::BeginFrame();
      // The key goes in after the input frame begins and before the bench updates. The tweens run
      // last, so a pulse started here already advances in this frame and four frames make exactly
      // half a second.
      if (tab && i == 0) Input::FeedKey(KeyTab);
      bench.Update();
      Tweens::Update();
    }
  };
  frames(4, true);  // half a second down to 0.8
  EXPECT_FLOAT_EQ(node.GetLocalScale().x, 0.8f);
  frames(8);  // a second back
  EXPECT_FLOAT_EQ(node.GetLocalScale().x, 1.0f);
  frames(6);  // into the second pulse; a new Tab starts over from full size
  EXPECT_LT(node.GetLocalScale().x, 0.99f);
  frames(4, true);
  EXPECT_FLOAT_EQ(node.GetLocalScale().x, 0.8f);
  // Seven pulses of 12 frames are 84. With the 4 already played, this stops at 83, one short of
  // full size.
  frames(8 + 6 * 12 - 1);
  EXPECT_LT(node.GetLocalScale().x, 1.0f) << "seven pulses";
  frames(1);
  EXPECT_FLOAT_EQ(node.GetLocalScale().x, 1.0f);
  EXPECT_EQ(Tweens::Count(), 0);
  Tweens::KillAll();
}
