#include <gtest/gtest.h>

#include "engine/Texture.h"

using namespace hl;

TEST(ResizeTexture, HalvesKeepColoursAndOddSizesRoundDown) {
  // A shot 601 x 400 pixels wide is stored at half size: 300 x 200.
  Texture shot(601, 400);
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 601; ++x) shot.SetPixel(x, y, x < 300 ? Rgba8{200, 40, 40, 255} : Rgba8{40, 40, 200, 255});
  auto half = ResizeTexture(shot, 601 / 2, 400 / 2);
  ASSERT_EQ(half->Width(), 300);
  ASSERT_EQ(half->Height(), 200);
  // Each target pixel averages the source pixels it covers: the edge stays sharp.
  EXPECT_EQ(half->GetPixel(149, 0), (Rgba8{200, 40, 40, 255}));
  EXPECT_EQ(half->GetPixel(150, 199), (Rgba8{40, 40, 200, 255}));
  EXPECT_EQ(half->GetPixel(299, 100), (Rgba8{40, 40, 200, 255}));
}

TEST(ResizeTexture, ClearPixelsDoNotDarkenEdges) {
  // Two pixels, opaque white and clear black, shrink to one half-clear white pixel.
  Texture t(2, 1);
  t.SetPixel(0, 0, {255, 255, 255, 255});
  t.SetPixel(1, 0, {0, 0, 0, 0});
  auto one = ResizeTexture(t, 1, 1);
  EXPECT_EQ(one->GetPixel(0, 0), (Rgba8{255, 255, 255, 128}));
  // Nothing to shrink from, or to: an empty texture, never a crash.
  EXPECT_EQ(ResizeTexture(Texture(0, 0), 4, 4)->GetPixel(0, 0), Rgba8{});
  EXPECT_EQ(ResizeTexture(t, 0, 3)->Width(), 0);
}
