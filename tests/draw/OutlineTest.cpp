#include <gtest/gtest.h>

#include "DrawFixtures.h"
#include "engine/OutlinePolygon.h"

using namespace hl;

namespace {

// A sprite from rows of text: '#' opaque, anything else clear; row 0 at the top.
// Each character is scale x scale pixels.
SpritePtr SpriteFromRows(const std::vector<std::string>& rows, int scale) {
  const int h = int(rows.size()), w = int(rows[0].size());
  auto t = std::make_shared<Texture>(w * scale, h * scale);
  for (int y = 0; y < h * scale; ++y)
    for (int x = 0; x < w * scale; ++x)
      if (rows[size_t(y / scale)][size_t(x / scale)] == '#') t->SetPixel(x, y, {255, 0, 0, 255});
  return MakeSprite(t);
}

}  // namespace

TEST(Outline, ConcaveShapeBoundsAndContainment) {
  // An L of 100 x 100 pixels (1 x 1 unit): the top-right quarter is clear.
  auto sprite = SpriteFromRows({"#.", "##"}, 50);
  Scene scene;
  Node& n = scene.Root().CreateChild("part");
  n.SetLocalPosition({2, 3, 0});
  auto& outline = n.AddComponent<OutlinePolygon>(*sprite);
  ASSERT_EQ(outline.GetPathCount(), 1);
  EXPECT_EQ(outline.GetPath(0).size(), 6u);  // an L has six corners
  Rect b = outline.GetBounds();
  EXPECT_NEAR(b.x, 1.5f, 1e-4f);
  EXPECT_NEAR(b.y, 2.5f, 1e-4f);
  EXPECT_NEAR(b.w, 1, 1e-4f);
  EXPECT_NEAR(b.h, 1, 1e-4f);
  struct Probe {
    Vec2 p;
    bool inside;
  };
  const Probe probes[] = {
      {{1.75f, 2.75f}, true},   // bottom-left
      {{2.25f, 2.75f}, true},   // bottom-right
      {{1.75f, 3.25f}, true},   // top-left
      {{2.25f, 3.25f}, false},  // the notch: inside the bounds, outside the shape
      {{0.0f, 0.0f}, false},
      {{2.6f, 2.75f}, false},
  };
  for (const Probe& pr : probes) EXPECT_EQ(outline.OverlapPoint(pr.p), pr.inside) << pr.p.x << "," << pr.p.y;
  // The node's transform moves the outline with it.
  n.SetLocalScale({2, 2, 1});
  EXPECT_NEAR(outline.GetBounds().w, 2, 1e-4f);
  EXPECT_TRUE(outline.OverlapPoint({2.5f, 2.5f}));
  EXPECT_FALSE(outline.OverlapPoint({2.5f, 3.5f}));
}

TEST(Outline, HolesIslandsAndRoundShapesStaySmall) {
  // A ring (with a hole) and a separate island.
  auto sprite = SpriteFromRows({"###..", "#.#..", "###.#"}, 20);
  auto paths = OutlinePolygon::Trace(*sprite);
  ASSERT_EQ(paths.size(), 3u);  // the ring's outside, its hole and the island
  OutlinePolygon poly;
  poly.SetPaths(paths);
  // Around the pivot (the middle), 100 pixels a unit: the hole's centre is at (-0.2, 0).
  EXPECT_FALSE(poly.ContainsLocal({-0.2f, 0}));
  EXPECT_TRUE(poly.ContainsLocal({-0.4f, 0}));
  EXPECT_TRUE(poly.ContainsLocal({0.4f, -0.2f}));
  EXPECT_FALSE(poly.ContainsLocal({0.4f, 0.2f}));

  // A big disc is simplified to at most the vertex budget, yet keeps its shape.
  auto disc = MakeSprite(std::make_shared<Texture>(400, 400));
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 400; ++x)
      if ((x - 199.5f) * (x - 199.5f) + (y - 199.5f) * (y - 199.5f) < 190 * 190) disc->texture->SetPixel(x, y, {0, 0, 0, 255});
  auto round = OutlinePolygon::Trace(*disc, 8, 48);
  ASSERT_EQ(round.size(), 1u);
  EXPECT_LE(round[0].size(), 48u);
  EXPECT_GE(round[0].size(), 12u);
  for (Vec2 p : round[0]) EXPECT_NEAR(p.Length(), 1.9f, 0.05f);
}
