/*
 * Checks a pixel picture from its colour groups to the pixels painted on its texture. LevelData
 * holds the coordinates of each colour along with the source sprite. PictureComponent starts from
 * such data, hands out coordinates colour by colour, reports what is left and paints on a whitened
 * copy of the picture. Shuffles and weighted draws use the shared Random state, so tests that
 * depend on their outcome seed it first.
 */
#include <gtest/gtest.h>

#include "../EngineTest.h"

#include <algorithm>

#include "engine/Random.h"
#include "paint/ColorData.h"
#include "paint/PictureComponent.h"

using namespace hl;

namespace {

const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

ColorGroup GroupOf(Color color, std::vector<GridPos> pixels) {
  ColorGroup g;
  g.Color = color;
  g.Coordinates = std::move(pixels);
  return g;
}

// A 3 x 2 picture: an opaque red pixel, a half-transparent one, clear ones.
SpritePtr SmallPicture() {
  auto tex = std::make_shared<Texture>(3, 2, "picture");
  tex->Fill({0, 0, 0, 0});
  tex->SetPixel(0, 0, {255, 0, 0, 255});
  tex->SetPixel(2, 1, {0, 0, 255, 128});
  auto s = std::make_shared<Sprite>();
  s->texture = tex;
  s->rect = {0, 0, 3, 2};
  return s;
}

}  // namespace

TEST(ColorGroup, MergeKeepsOrderAndEqualityIsByColour) {
  ColorGroup a(kRed, {0, 0});
  // The blue pixels join the end of the red list and the group stays red, as the comparison below
  // shows.
  a.MergeColorGroup(GroupOf(kBlue, {{1, 0}, {1, 1}}));
  EXPECT_EQ(a.Coordinates, (std::vector<GridPos>{{0, 0}, {1, 0}, {1, 1}}));
  EXPECT_EQ(a.Count(), 3);
  // Green is off by a millionth and the pixel list is empty, yet the groups are equal: colours
  // match within a tolerance and coordinates do not count.
  EXPECT_TRUE(a.Equals(GroupOf({1, 0.000001f, 0, 1}, {})));
  EXPECT_FALSE(a.Equals(GroupOf(kBlue, a.Coordinates)));
  ColorGroup copy = ColorGroup::Copy(a);
  copy.Coordinates.pop_back();
  EXPECT_EQ(a.Count(), 3);
  EXPECT_TRUE(ColorGroup().Color.IsClear());
  EXPECT_EQ(ColorData(kBlue, 7).GetColorCount(), 7);
}

TEST(LevelData, SizeIsHeightFirst) {
  LevelData data;
  data.SetSize(3, 5);
  EXPECT_EQ(data.GetBoardWidth(), 5);
  EXPECT_EQ(data.GetBoardHeight(), 3);
}

TEST(LevelData, SortsSmallestFirstAndShufflesWithinGroups) {
  // Red has five pixels and blue one, so sorting moves blue to index 0 and red to index 1.
  LevelData data(6, {GroupOf(kRed, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}), GroupOf(kBlue, {{1, 1}})});
  data.SortColorGroups();
  EXPECT_TRUE(data.GetColorDatas()[0].Color.Same(kBlue));

  auto before = data.GetColorDatas()[1].Coordinates;
  Random::Seed(7);
  data.MixCoordinate();
  auto mixed = data.GetColorDatas()[1].Coordinates;
  EXPECT_TRUE(std::is_permutation(mixed.begin(), mixed.end(), before.begin(), before.end()));
  // Built in the sorted order from the unshuffled list, so both runs start from equal data and the
  // same seed must give the same result.
  LevelData again(6, {GroupOf(kBlue, {{1, 1}}), GroupOf(kRed, before)});
  Random::Seed(7);
  again.MixCoordinate();
  EXPECT_EQ(again.GetColorDatas()[1].Coordinates, mixed);  // same seed, same picture

  LevelData empty;
  empty.SortColorGroups();
  empty.MixCoordinate();
  EXPECT_TRUE(empty.GetColorDatas().empty());
}

TEST(LevelData, WhiteSpriteWhitensOnlyOpaquePixels) {
  LevelData data;
  data.SetSprite(SmallPicture());
  SpritePtr white = data.GetWhiteSprite();
  ASSERT_TRUE(white);
  EXPECT_EQ(white->rect, (Rect{0, 0, 3, 2}));
  EXPECT_EQ(white->pivot, (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(white->pixelsPerUnit, 100);
  EXPECT_EQ(white->texture->GetPixel(0, 0), (Rgba8{255, 255, 255, 255}));
  EXPECT_EQ(white->texture->GetPixel(2, 1), (Rgba8{0, 0, 255, 128}));  // half transparent stays
  EXPECT_EQ(white->texture->GetPixel(1, 0), (Rgba8{0, 0, 0, 0}));
  EXPECT_NE(data.GetWhiteSprite()->texture, white->texture);  // a new texture every call
  // Whitening works on a copy, so the source picture keeps its red pixel.
  EXPECT_EQ(data.GetPicture()->texture->GetPixel(0, 0), (Rgba8{255, 0, 0, 255}));
}

TEST(LevelData, CopyIsDeep) {
  LevelData data(2, {GroupOf(kRed, {{0, 0}, {1, 0}})});
  // Height comes first, so this is 3 wide and 2 high, like the picture.
  data.SetSize(2, 3);
  data.SetSprite(SmallPicture());
  LevelData copy = LevelData::Copy(data);
  copy.GetColorDatas()[0].Coordinates.clear();
  EXPECT_EQ(data.GetColorDatas()[0].Count(), 2);
  // The red list of the copy was just emptied, yet the count is still 2: it is a stored value and
  // not a sum over the lists.
  EXPECT_EQ(copy.GetPixelCount(), 2);
  EXPECT_EQ(copy.GetBoardWidth(), 3);
  EXPECT_EQ(copy.GetBoardHeight(), 2);
  ASSERT_TRUE(copy.GetPicture());
  EXPECT_NE(copy.GetPicture()->texture, data.GetPicture()->texture);
  EXPECT_EQ(copy.GetPicture()->texture->GetPixel(2, 1), (Rgba8{0, 0, 255, 128}));
}

class PictureComponentTest : public hl::test::EngineTest {
 protected:
  void SetUp() override {
    LevelData data(5, {GroupOf(kRed, {{0, 0}, {1, 0}, {2, 0}}), GroupOf(kBlue, {{0, 1}, {1, 1}})});
    data.SetSprite(SmallPicture());
    // The test keeps its own asset so that it can check later that play took nothing out of it.
    asset = data;
    picture.Initialization(asset);
    picture.SetColorInfoListener([this](Color c, int count) { reports.push_back({c, count}); });
  }
  LevelData asset;
  PictureComponent picture;
  std::vector<std::pair<Color, int>> reports;
};

TEST_F(PictureComponentTest, HandsOutWhatIsLeftThenNothing) {
  EXPECT_EQ(picture.GetFullCount(), 5);
  // Starts as true so that the check below proves the call wrote false.
  bool complete = true;
  // Ten are asked for and three exist, so three come back and the listener hears that 0 are left.
  // The picture is not complete, as blue still has two pixels.
  auto taken = picture.GetPositionForCurrentColor(kRed, 10, complete);
  EXPECT_EQ(taken, (std::vector<GridPos>{{0, 0}, {1, 0}, {2, 0}}));
  EXPECT_FALSE(complete);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].second, 0);
  EXPECT_EQ(picture.GetSharedCount(), 3);

  // A used-up colour and an unknown one both give an empty list, with no report and no change to
  // the shared count.
  EXPECT_TRUE(picture.GetPositionForCurrentColor(kRed, 10, complete).empty());
  EXPECT_TRUE(picture.GetPositionForCurrentColor({0, 1, 0, 1}, 1, complete).empty());  // not in the picture
  EXPECT_EQ(picture.GetSharedCount(), 3);
  EXPECT_EQ(reports.size(), 1u);

  EXPECT_EQ(picture.GetPositionForCurrentColor(kBlue, 1, complete).size(), 1u);
  EXPECT_FALSE(complete);
  // Pixels leave from the front of the list: {0, 1} went first and {1, 1} is left. It is the fifth
  // of five, so the picture is now complete.
  EXPECT_EQ(picture.GetPositionForCurrentColor(kBlue, 1, complete), (std::vector<GridPos>{{1, 1}}));
  EXPECT_TRUE(complete);
  // The asset itself still holds every pixel for the next play.
  EXPECT_EQ(asset.GetColorDatas()[0].Count(), 3);
}

TEST_F(PictureComponentTest, RemainderWeightsCountPlusFour) {
  bool complete = false;
  picture.GetPositionForCurrentColor(kRed, 3, complete);  // red 0 left, blue 2 left
  // Starting again with new data must drop the earlier counts. Red now has weight 0 + 4 = 4 and
  // blue 6 + 4 = 10, so red should win 4 of 14 draws, about 0.286.
  LevelData six(6, {GroupOf(kRed, {}), GroupOf(kBlue, std::vector<GridPos>(6, GridPos{0, 0}))});
  picture.Initialization(six);
  Random::Seed(123);
  const int draws = 14000;
  int red = 0;
  for (int i = 0; i < draws; ++i) red += picture.GetColorsByRemainder().Same(kRed);
  // With 14000 draws the share strays by about 0.004, so 0.02 leaves ample room.
  EXPECT_NEAR(double(red) / draws, 4.0 / 14.0, 0.02);

  // With no colour groups there is nothing to draw from, and the clear colour stands for that.
  picture.Initialization(LevelData{});
  EXPECT_TRUE(picture.GetColorsByRemainder().IsClear());
}

TEST_F(PictureComponentTest, PaintsPixelsCountedFromTheBottom) {
  Texture& tex = *picture.GetPicture()->texture;
  // Cleared first so that a dirty flag seen later can only come from PaintPixels.
  tex.ClearDirty();
  picture.PaintPixels(nullptr, kBlue);  // nothing to paint
  EXPECT_FALSE(tex.IsDirty());
  // The texture counts rows from the top and has two, so {1, 0} lands in row 2 - 1 - 0 = 1 and {2,
  // 1} in row 0. The last two positions lie outside the picture and must be skipped.
  std::vector<GridPos> pixels{{1, 0}, {2, 1}, {5, 5}, {-1, 0}};
  picture.PaintPixels(&pixels, kBlue);
  EXPECT_EQ(tex.GetPixel(1, 1), (Rgba8{0, 0, 255, 255}));  // row 0 is the bottom row
  EXPECT_EQ(tex.GetPixel(2, 0), (Rgba8{0, 0, 255, 255}));
  EXPECT_EQ(tex.GetPixel(0, 0), (Rgba8{255, 255, 255, 255}));  // the white picture elsewhere
  EXPECT_TRUE(tex.IsDirty());
}
