#include <gtest/gtest.h>

#include "TextContrast.h"
#include "app/GameScene.h"
#include "board/CellArt.h"
#include "board/CellSprites.h"
#include "records/AssetIO.h"

using namespace hl;

namespace {

BlockSides SidesOf(int bits) {
  BlockSides s{};
  for (int i = 0; i < 8; ++i) s[size_t(i)] = (bits >> i) & 1;  // 0 block, 1 free
  return s;
}

// Opaque at a point given in tile units (-0.5..0.5, y up).
bool OpaqueAt(const Sprite& sprite, float u, float v) {
  const Texture& t = *sprite.texture;
  int x = std::clamp(int((u + 0.5f) * t.Width()), 0, t.Width() - 1);
  int y = std::clamp(int((0.5f - v) * t.Height()), 0, t.Height() - 1);
  return t.GetPixel(x, y).a > 128;
}

}  // namespace

TEST(CellSprites, ExactTableFirstThenFreeAndNothingWhenNoneFits) {
  auto sprite = [](const char* n) { auto s = std::make_shared<Sprite>(); s->name = n; return SpritePtr(s); };
  BlockSides allFree{1, 1, 1, 1, 1, 1, 1, 1};
  CellSprites onlyFree({}, {{sprite("any"), {2, 2, 2, 2, 2, 2, 2, 2}}, {sprite("later"), allFree}});
  ASSERT_NE(onlyFree.GetBlockCellSprite(allFree), nullptr);
  EXPECT_EQ(onlyFree.GetBlockCellSprite(allFree)->Sprite->name, "any");

  CellSprites both({{sprite("exact"), allFree}}, {{sprite("any"), {2, 2, 2, 2, 2, 2, 2, 2}}});
  EXPECT_EQ(both.GetBlockCellSprite(allFree)->Sprite->name, "exact");
  EXPECT_EQ(both.GetBlockCellSprite(SidesOf(1))->Sprite->name, "any");

  CellSprites none({{sprite("exact"), allFree}}, {});
  EXPECT_EQ(none.GetBlockCellSprite(SidesOf(0)), nullptr);
}

TEST(CellSprites, TilesFitEveryNeighbourhoodExactlyOnceAndJoinWhereBlocksAre) {
  auto art = CellArt::Make();
  CellSprites table(art->BlockCellSprites, art->BlockCellSpritesFree);
  for (int bits = 0; bits < 256; ++bits) {
    BlockSides sides = SidesOf(bits);
    int fits = 0;
    for (const auto* t : {&art->BlockCellSprites, &art->BlockCellSpritesFree})
      for (const BlockCellSprite& e : *t) fits += e.Matches(sides);
    EXPECT_EQ(fits, 1) << "neighbours " << bits;
    const BlockCellSprite* tile = table.GetBlockCellSprite(sides);
    ASSERT_NE(tile, nullptr) << "neighbours " << bits;
    // Each side reaches the tile's edge exactly when a block is there.
    const float edge[4][2] = {{-0.499f, 0}, {0, 0.499f}, {0.499f, 0}, {0, -0.499f}};
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(OpaqueAt(*tile->Sprite, edge[i][0], edge[i][1]), sides[size_t(i)] == 0) << "neighbours " << bits << " side " << i;
    // A corner is filled only when both its sides and the diagonal are blocks.
    const int corner[4][3] = {{0, 1, 4}, {1, 2, 5}, {2, 3, 6}, {3, 0, 7}};
    const float at[4][2] = {{-0.499f, 0.499f}, {0.499f, 0.499f}, {0.499f, -0.499f}, {-0.499f, -0.499f}};
    for (int k = 0; k < 4; ++k) {
      bool filled = sides[size_t(corner[k][0])] == 0 && sides[size_t(corner[k][1])] == 0 && sides[size_t(corner[k][2])] == 0;
      EXPECT_EQ(OpaqueAt(*tile->Sprite, at[k][0], at[k][1]), filled) << "neighbours " << bits << " corner " << k;
    }
  }
}

// Tinted with any colour of the content (white the palest of all), the
// edge of a dot holds 3:1 against the paper the board stands on.
TEST(CellArt, EveryDotsEdgeStandsOutFromThePaper) {
  std::vector<Color> colors{Color::White()};
  const int groups = int(AssetIO::ReadLevelMap(HUELOOP_ASSETS_DIR)->LevelNumsDatas.size());
  for (int g = 0; g < groups; ++g) {
    const HeadLevelDataPPtr group = AssetIO::ReadHeadLevelData(HUELOOP_ASSETS_DIR, AssetIO::HeadLevelDataId(g));
    for (const LevelDataPPtr& level : group->GetLevelDataPs())
      for (const ColorModel& c : level->GetColorModel()) colors.push_back(c.Color);
  }
  ASSERT_GT(colors.size(), 1u) << "no content";
  const auto art = CellArt::Make();
  for (const SpritePtr& sprite : {art->Dot, art->Boss}) {
    SCOPED_TRACE(sprite->name);
    // The outermost opaque pixel of the middle row is the edge as drawn.
    const TexturePtr pixels = CopySpritePixels(*sprite);
    const int y = pixels->Height() / 2;
    int x = 0;
    while (x < pixels->Width() / 2 && pixels->GetPixel(x, y).a < 250) ++x;
    const Color shade = pixels->GetPixel(x, y).ToColor();
    for (const Color& c : colors) {
      const Color edge{c.r * shade.r, c.g * shade.g, c.b * shade.b, 1};
      EXPECT_GE(hl::test::Contrast(edge, GameScene::kBackground), 3.0f) << c.r << " " << c.g << " " << c.b;
    }
  }
}
