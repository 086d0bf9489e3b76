#include <gtest/gtest.h>

#include <vector>

#include "engine/SoftwareCompositor.h"

using namespace hl;

// A pixel's colour must not depend on where a clip starts: rows are blended
// eight pixels at a time with a tail, and shifting the clip moves where runs
// and tails fall (and which row comes first).
TEST(SoftwareCompositor, WhereAClipStartsChangesNoPixel) {
  Texture tex(37, 29);
  for (int y = 0; y < 29; ++y)
    for (int x = 0; x < 37; ++x) tex.SetPixel(x, y, {uint8_t(x * 7), uint8_t(200 - y * 5), uint8_t(x * y), uint8_t((x * 13 + y * 29) % 256)});
  struct Case {
    const char* what;
    float x0, y0, x1, y1, u0, u1;
    Rgba8 tint;
  };
  const Case cases[] = {
      {"1:1, tinted", 10, 12, 47, 41, 0, 1, {200, 150, 100, 180}},
      {"scaled up", 3.5f, 4.25f, 90.5f, 70, 0, 1, {255, 255, 255, 255}},
      {"scaled down, flipped, tinted", 20, 20, 43, 37, 1, 0, {90, 255, 30, 255}},
  };
  for (const Case& c : cases) {
    const DrawVertex quad[4] = {{{c.x0, c.y1}, c.tint, {c.u0, 1}},
                                {{c.x1, c.y1}, c.tint, {c.u1, 1}},
                                {{c.x1, c.y0}, c.tint, {c.u1, 0}},
                                {{c.x0, c.y0}, c.tint, {c.u0, 0}}};
    std::vector<uint32_t> whole(100 * 100, 0xFF406080u), shifted = whole;
    ASSERT_TRUE(SoftwareCompositor::DrawQuad({whole.data(), 100, 100, 100}, {0, 0, 100, 100}, &tex, quad));
    ASSERT_TRUE(SoftwareCompositor::DrawQuad({shifted.data(), 100, 100, 100}, {int(c.x0) + 3, 17, 100, 100},
                                             &tex, quad));
    for (int y = 17; y < 100; ++y)
      for (int x = int(c.x0) + 3; x < 100; ++x)
        ASSERT_EQ(shifted[size_t(y) * 100 + x], whole[size_t(y) * 100 + x]) << c.what << " at " << x << "," << y;
  }
}
