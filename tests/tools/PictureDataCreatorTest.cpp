/*
 * Feeds hand-made 2 x 3 pictures to PictureDataCreator and checks the colour groups it sorts the
 * pixels into. One test parses a picture directly; the other sets the creator's fields first, has
 * it write an asset to a temporary folder and reads that back through AssetIO.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "records/AssetIO.h"
#include "tools/PictureDataCreator.h"

using namespace hl;

namespace {
// 2 x 3 pixels; row 0 of the texture is the top.
SpritePtr Picture(std::vector<Rgba8> topDown) {
  auto tex = std::make_shared<Texture>(2, 3);
  // Index i runs along each row from the top, so i = 3 is column 1 of row 1.
  for (int i = 0; i < 6; ++i) tex->SetPixel(i % 2, i / 2, topDown[size_t(i)]);
  auto s = std::make_shared<Sprite>();
  s->name = "picture";
  s->texture = tex;
  s->rect = {0, 0, 2, 3};
  return s;
}
constexpr Rgba8 kClear{0, 0, 0, 0}, kRed{255, 0, 0, 255}, kHalfRed{255, 0, 0, 128}, kBlue{0, 0, 255, 255};
}  // namespace

TEST(PictureDataCreator, AnyVisibleAlphaJoinsTheOpaqueColourColumnByColumnFromTheBottom) {
  PictureDataCreator creator;
  creator.ParseTextureToColorGroup(*Picture({kHalfRed, kBlue,
                                             kClear, kRed,
                                             kRed, kBlue}));
  ASSERT_EQ(creator.GetColorGroups().size(), 2u);
  const ColorGroup& red = creator.GetColorGroups()[0];
  EXPECT_TRUE(red.Color.Same({1, 0, 0, 1}));
  // Grid y counts from the bottom: the half-clear red at texture row 0 becomes y = 2. Its alpha is
  // dropped, so it shares a group with opaque red.
  EXPECT_EQ(red.Coordinates, (std::vector<GridPos>{{0, 0}, {0, 2}, {1, 1}}));
  EXPECT_EQ(creator.GetColorGroups()[1].Coordinates, (std::vector<GridPos>{{1, 0}, {1, 2}}));
  EXPECT_EQ(creator.GetTotalPixelCount(), 5);
}

TEST(PictureDataCreator, AssetHoldsTheGroupsSmallestFirstAndLoadsBack) {
  const auto folder = std::filesystem::temp_directory_path() / "hueloop-pixel-picture-test";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  PictureDataCreator creator;
  // Red comes first and fills five pixels, so blue at index 0 below can only come from sorting.
  creator._picture = Picture({kRed, kRed, kRed, kBlue, kRed, kRed});
  creator._levelName = "dots";
  creator._createAssetFolder = folder;
  creator.CreatePictureData();
  auto loaded = AssetIO::ReadPixelPicture(folder, "dots");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->GetPixelCount(), 6);
  ASSERT_EQ(loaded->GetColorDatas().size(), 2u);
  EXPECT_EQ(loaded->GetColorDatas()[0].Count(), 1);  // blue, the smaller group
  EXPECT_EQ(loaded->GetBoardWidth(), 2);
  EXPECT_EQ(loaded->GetBoardHeight(), 3);
  std::filesystem::remove_all(folder);
}
