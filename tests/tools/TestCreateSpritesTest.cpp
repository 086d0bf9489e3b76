#include <gtest/gtest.h>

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
