/*
 * Writes level groups, the level map and pictures to disk through AssetIO, reads them back and
 * compares the result with what went in. FullLevel builds the richest input, and ExpectSameLevel
 * compares two levels field by field, leaving the tutorial to the test that needs it. Each test
 * builds its own data and writes it under `root` before reading, since the readers work from those
 * files. The rest covers repeated writes, pictures loaded on demand, sprites cut out of a larger
 * sheet, and input that must end in an AssetError.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "LevelFixture.h"

using namespace hl;
using namespace hl::test;

namespace {

// A level that uses every field the format stores.
std::shared_ptr<LevelDataP> FullLevel() {
  ColorModel red = Ordinary({1, 0, 0, 1}, 2);
  // The second position gets an extra child, so the lists under one colour differ in length and a
  // reader that assumes a fixed number of children fails.
  red.Positions[1].ChildPositions.push_back({0.5f, 0.125f, 0});
  ColorModel anchor = Ordinary({0.2f, 0.4f, 0.6f, 1}, 1);
  anchor.IsAnchor = true;
  // IsUse is switched off here and IsAnchor on, so both flags are seen with a value that differs
  // from the red entry's.
  anchor.IsUse = false;
  ColorModel water;
  water.IsWater = true;
  water.Color = {0, 0.5f, 1, 1};
  water.Positions.emplace_back(Vec3{1, 2, 0}, Vec3{1, 2.5f, 0});
  // The count is deliberately not the size of Positions, which is 1: a reader that worked it out
  // from the positions would fail the ColorCount comparison.
  water.ColorCount = 3;  // one target and two start cells
  ColorModel glass;
  glass.IsGlass = true;
  glass.Color = {0.9f, 0.9f, 1, 1};
  glass.Positions.emplace_back(Vec3{-1, 0, 0}, Vec3{-1.5f, 0, 0});
  glass.ColorCount = 1;
  // This entry has no positions, so an empty list has to survive the round trip too.
  ColorModel blocks;
  blocks.IsDestructibleBlock = true;
  blocks.Color = {0.3f, 0.3f, 0.3f, 1};

  // The map is given by columns: three columns of four codes, which matches the width 3 and height
  // 4 passed to Init below. It mixes dot codes from 0 up with negative special codes.
  auto level = Level(4, {{0, 1, -3, -12}, {-6, 0, -5, 1}, {-4, -11, -7, 0}},
                     {red, anchor, water, glass, blocks}, 2);
  // The level hands out its atlas as const. The cast adds the sprite to that same atlas object,
  // which then goes back in through Init. Alpha 128 shows whether partial transparency is kept.
  auto atlas = std::const_pointer_cast<SpriteAtlas>(level->GetSpriteAtlas());
  atlas->Add(SolidSprite("White", 2, 2, {255, 255, 255, 128}));
  // Init replaces the level's contents, so the values built above are passed in again. 17 is the
  // number of moves and 4 the level number; the flag after the glass data is what GetProPic
  // returns.
  level->Init(3, 4, level->GetBoardMap(), level->GetColorModel(), atlas, 17, 4,
              WaterBoardData{{{0, 0}, {1, 1}}}, GlassBoardData{{{2, 3}}}, true,
              {NewTeleport({0, 0}, {1, 3}), NewTeleport({2, 0}, {0, 3})});
  // Boss cells and the tutorial are not parameters of Init and have their own setters.
  level->SetBossCellsData(BossCellsData{{{{1, 0}, 5}}});

  auto tutorial = std::make_shared<TutorialData>();
  tutorial->_separateLevel = true;
  LearningHardMoveStepData learn;
  // The three lists of this step run in parallel: path 0 is a plain pair with its text and false,
  // path 1 visits the four corners of a unit square and has true. The square's first dot is not
  // repeated at the end.
  learn._pathsDatas = {PathsData{{{0, 0}, {0, 1}}}, PathsData{{{1, 0}, {1, 1}, {2, 1}, {2, 0}}}};
  learn._description = {"Join the dots", "Close a loop"};
  learn._isSquare = {false, true};
  learn._hideGameUIElements = true;
  learn._blockSpawn = true;
  // One step of each of four kinds, in a fixed order: the test fetches them by index and expects
  // that kind there.
  tutorial->_tutorialSteps = {learn, TutorialNextSpawnStepData{{{1, 2}, {0, 2}}, "Watch"}, TutorialMakeSquareStepData{},
                              TutorialCompleteStepData{true}};
  level->SetTutorial(tutorial);
  return level;
}

// A failed ASSERT leaves only this helper, not the calling test, so later levels are still
// compared. Sizes are asserted before the loops because the loops index both sides by the length
// of `a`.
void ExpectSameLevel(const LevelDataP& a, const LevelDataP& b) {
  EXPECT_EQ(a.GetHEadLevelDataId(), b.GetHEadLevelDataId());
  EXPECT_EQ(a.GetLevelNum(), b.GetLevelNum());
  EXPECT_EQ(a.GetBoardWidth(), b.GetBoardWidth());
  EXPECT_EQ(a.GetBoardHeight(), b.GetBoardHeight());
  ASSERT_EQ(a.GetBoardMap().BoardColumns.size(), b.GetBoardMap().BoardColumns.size());
  for (size_t x = 0; x < a.GetBoardMap().BoardColumns.size(); ++x)
    EXPECT_EQ(a.GetBoardMap().BoardColumns[x].ColorIdes, b.GetBoardMap().BoardColumns[x].ColorIdes);
  // Both sides must agree on presence first; after that, testing `a` alone is enough to
  // dereference both optionals.
  ASSERT_EQ(a.GetWaterBoardData().has_value(), b.GetWaterBoardData().has_value());
  if (a.GetWaterBoardData()) {
    EXPECT_EQ(a.GetWaterBoardData()->WaterPositionInBoard, b.GetWaterBoardData()->WaterPositionInBoard);
  }
  ASSERT_EQ(a.GetGlassBoardData().has_value(), b.GetGlassBoardData().has_value());
  if (a.GetGlassBoardData()) {
    EXPECT_EQ(a.GetGlassBoardData()->GlassPositionInBoard, b.GetGlassBoardData()->GlassPositionInBoard);
  }
  ASSERT_EQ(a.GetBossCellsData().BossCellDatas.size(), b.GetBossCellsData().BossCellDatas.size());
  for (size_t i = 0; i < a.GetBossCellsData().BossCellDatas.size(); ++i) {
    EXPECT_EQ(a.GetBossCellsData().BossCellDatas[i].BossCellPos, b.GetBossCellsData().BossCellDatas[i].BossCellPos);
    EXPECT_EQ(a.GetBossCellsData().BossCellDatas[i].BossCellPower, b.GetBossCellsData().BossCellDatas[i].BossCellPower);
  }
  ASSERT_EQ(a.GetColorModel().size(), b.GetColorModel().size());
  for (size_t i = 0; i < a.GetColorModel().size(); ++i) {
    const ColorModel &x = a.GetColorModel()[i], &y = b.GetColorModel()[i];
    EXPECT_EQ(x.Color, y.Color);
    EXPECT_EQ(x.Radius, y.Radius);
    EXPECT_EQ(x.IsUse, y.IsUse);
    EXPECT_EQ(x.IsAnchor, y.IsAnchor);
    EXPECT_EQ(x.IsWater, y.IsWater);
    EXPECT_EQ(x.IsGlass, y.IsGlass);
    EXPECT_EQ(x.IsDestructibleBlock, y.IsDestructibleBlock);
    EXPECT_EQ(x.ColorCount, y.ColorCount);
    ASSERT_EQ(x.Positions.size(), y.Positions.size());
    for (size_t p = 0; p < x.Positions.size(); ++p) {
      EXPECT_EQ(x.Positions[p].AnchorPosition, y.Positions[p].AnchorPosition);
      EXPECT_EQ(x.Positions[p].ChildPositions, y.Positions[p].ChildPositions);
    }
  }
  EXPECT_EQ(a.GetMoves(), b.GetMoves());
  EXPECT_EQ(a.GetProPic(), b.GetProPic());
  ASSERT_EQ(a.GetTeleports().size(), b.GetTeleports().size());
  for (size_t i = 0; i < a.GetTeleports().size(); ++i) {
    EXPECT_EQ(a.GetTeleports()[i]._inPos, b.GetTeleports()[i]._inPos);
    EXPECT_EQ(a.GetTeleports()[i]._outPos, b.GetTeleports()[i]._outPos);
  }
  // Sprites are matched by name, so their order in the atlas may change. Equal counts together
  // with every name of `a` being found in `b` rule out extra sprites, as long as names are unique.
  ASSERT_EQ(a.GetSpriteAtlas()->GetSpriteCount(), b.GetSpriteAtlas()->GetSpriteCount());
  for (const SpritePtr& s : a.GetSpriteAtlas()->GetSprites()) {
    SpritePtr t = b.GetSpriteAtlas()->GetSprite(s->name);
    ASSERT_TRUE(t) << s->name;
    ASSERT_EQ(t->texture->Width(), s->texture->Width());
    ASSERT_EQ(t->texture->Height(), s->texture->Height());
    // One pixel is sampled per sprite, so a texture must be at least 2 x 2; in the 2 x 2 "White"
    // sprite (1, 1) is the far corner.
    EXPECT_EQ(t->texture->GetPixel(1, 1), s->texture->GetPixel(1, 1));
  }
}

}  // namespace

// Adds nothing to TempAssets; it gives these tests a suite name of their own. GoogleTest builds a
// fresh fixture object for each test.
class AssetRoundTrip : public TempAssets {};

TEST_F(AssetRoundTrip, GroupWithEveryFieldReadsBackAsWritten) {
  auto step0 = FullLevel();
  auto step1 = SimpleLevel(4, 2);  // the full level after the tutorial step
  auto step2 = SimpleLevel(5, 2);
  HeadLevelDataP group = Group(2, {step0, step1, step2});
  AssetIO::WriteHeadLevelData(root, group);

  // The id is "LevelDataL" followed by the group number, here 2.
  auto read = AssetIO::ReadHeadLevelData(root, "LevelDataL2");
  EXPECT_EQ(read->GetLevelId(), 2);
  ASSERT_EQ(read->GetCountLevels(), 3);
  ASSERT_TRUE(read->GetLinearSprite());
  EXPECT_EQ(read->GetLinearSprite()->rect, (Rect{0, 0, 5, 4}));
  // (4, 3) is the last pixel of a 5 x 4 picture, so a picture cut short or with its sides swapped
  // shows up here.
  EXPECT_EQ(read->GetLinearSprite()->texture->GetPixel(4, 3), (Rgba8{0, 0, 0, 255}));
  for (int s = 0; s < 3; ++s) ExpectSameLevel(*group.GetLevelDataPs()[s], *read->GetLevelDataPs()[s]);
  // Step 0 has a tutorial and step 1 has none: an absent tutorial must come back as null and not
  // pick up its neighbour's.
  EXPECT_FALSE(read->GetLevelDataPs()[1]->GetTutorial());

  // The tutorial comes back step by step with its fields.
  const auto& tutorial = read->GetLevelDataPs()[0]->GetTutorial();
  ASSERT_TRUE(tutorial);
  EXPECT_TRUE(tutorial->IsSeparateLevel());
  // The size is asserted before the steps are indexed. std::get throws if a step came back as
  // another kind, so the kind is checked along with the fields.
  ASSERT_EQ(tutorial->_tutorialSteps.size(), 4u);
  const auto& learn = std::get<LearningHardMoveStepData>(tutorial->_tutorialSteps[0]);
  ASSERT_EQ(learn._pathsDatas.size(), 2u);
  EXPECT_EQ(learn._pathsDatas[1].GetPathsVector2Int(), (std::vector<GridPos>{{1, 0}, {1, 1}, {2, 1}, {2, 0}}));
  EXPECT_EQ(learn._description, (std::vector<std::string>{"Join the dots", "Close a loop"}));
  EXPECT_EQ(learn._isSquare, (std::vector<bool>{false, true}));
  EXPECT_TRUE(learn._hideGameUIElements);
  EXPECT_TRUE(learn._blockSpawn);
  const auto& spawn = std::get<TutorialNextSpawnStepData>(tutorial->_tutorialSteps[1]);
  EXPECT_EQ(spawn._notEmptyPos, (std::vector<GridPos>{{1, 2}, {0, 2}}));
  EXPECT_EQ(spawn._description, "Watch");
  EXPECT_TRUE(std::holds_alternative<TutorialMakeSquareStepData>(tutorial->_tutorialSteps[2]));
  EXPECT_TRUE(std::get<TutorialCompleteStepData>(tutorial->_tutorialSteps[3])._removeAllBlock);

  // "Level" + n names the last step that has level number n.
  AssetIO::LevelLink four = AssetIO::ReadLevelLink(root, "Level4");
  EXPECT_EQ(four.group, 2);
  EXPECT_EQ(four.step, 1);
  EXPECT_EQ(AssetIO::ReadLevelLink(root, "Level5").step, 2);
}

TEST_F(AssetRoundTrip, WritingTheSameGroupTwiceGivesTheSameBytes) {
  HeadLevelDataP group = Group(0, {FullLevel(), SimpleLevel(4, 0)});  // the tutorial stage hands over to its level
  // Gives both levels id 0, that of the group they are written in. The group exposes its levels as
  // const, hence the cast, which changes the very objects the group holds.
  for (const LevelDataPPtr& level : group.GetLevelDataPs())
    std::const_pointer_cast<LevelDataP>(level)->SetHeadLevelDataId(0);
  // Joins each file's relative path and raw bytes into one string, so an added, missing or renamed
  // file changes the result just as altered contents do.
  auto readAll = [&] {
    std::string all;
    for (auto& e : std::filesystem::recursive_directory_iterator(root))
      if (e.is_regular_file()) {
        std::ifstream in(e.path(), std::ios::binary);
        all += e.path().lexically_relative(root).string() + "\n" + std::string(std::istreambuf_iterator<char>(in), {});
      }
    return all;
  };
  AssetIO::WriteHeadLevelData(root, group);
  std::string first = readAll();
  // The second write lands on top of the files of the first, so anything left over or appended
  // would show in the comparison.
  AssetIO::WriteHeadLevelData(root, group);
  EXPECT_EQ(readAll(), first);
}

TEST_F(AssetRoundTrip, LevelMapAndBlackWhitePictures) {
  HeadLevelNumerationDataP map;
  // The second row differs in direction and has zeros and an empty position list, so a reader that
  // always returned one direction fails on one of the rows. The negative shift checks that the
  // sign is kept.
  map.LevelNumsDatas = {{{0, 1, 2}, 500, 400, 900, CellDirect::Right, -30, {10, 20, 30}}, {{3, 4}, 0, 0, 700, CellDirect::Left, 0, {}}};
  AssetIO::WriteLevelMap(root, map);
  auto readMap = AssetIO::ReadLevelMap(root);
  ASSERT_EQ(readMap->LevelNumsDatas.size(), 2u);
  const LevelNumsData& row = readMap->LevelNumsDatas[0];
  EXPECT_EQ(row.LevelNums, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(row.GetStepsCount(), 3);
  EXPECT_EQ(row.BgH, 500);
  EXPECT_EQ(row.BgW, 400);
  EXPECT_EQ(row.CellH, 900);
  EXPECT_EQ(row.CellDirect, CellDirect::Right);
  EXPECT_EQ(row.ContentShift, -30);
  EXPECT_EQ(row.StepLocalPositions, (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(readMap->LevelNumsDatas[1].CellDirect, CellDirect::Left);

  BlackWhitePictureData pictures;
  pictures.BlackWhiteSprites = {SolidSprite("bw0", 4, 3, {90, 90, 90, 255}), SolidSprite("bw1", 2, 5, {200, 200, 200, 255})};
  AssetIO::WriteBlackWhitePictures(root, pictures);
  auto readPictures = AssetIO::ReadBlackWhitePictures(root);
  ASSERT_EQ(readPictures->BlackWhiteSprites.size(), 2u);
  // Read from the files only when shown, and let go when no one shows them.
  const LazySprite& first = readPictures->BlackWhiteSprites[0];
  EXPECT_FALSE(first.IsLoaded());
  {
    // `shown` is the owner that keeps the picture in memory. The braces end its life before the
    // last IsLoaded check, which would fail if it were still held.
    const SpritePtr shown = first.Get();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->texture->GetPixel(3, 2), (Rgba8{90, 90, 90, 255}));
    EXPECT_TRUE(first.IsLoaded());
    // While someone holds the picture, another Get hands out the same object instead of loading a
    // second one.
    EXPECT_EQ(first.Get(), shown);
  }
  EXPECT_FALSE(first.IsLoaded());
  const SpritePtr second = readPictures->BlackWhiteSprites[1].Get();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->name, "bw1");
  EXPECT_EQ(second->rect, (Rect{0, 0, 2, 5}));
}

TEST_F(AssetRoundTrip, BlackWhitePictureFileGoneAfterLoadingShowsNothing) {
  BlackWhitePictureData pictures;
  pictures.BlackWhiteSprites = {SolidSprite("bw0", 4, 3, {90, 90, 90, 255})};
  AssetIO::WriteBlackWhitePictures(root, pictures);
  auto read = AssetIO::ReadBlackWhitePictures(root);
  // Files are named by the picture's index. Removing this one after the read but before the first
  // Get means no pixels are in memory yet, so Get has to cope with the missing file: it returns
  // null and does not throw.
  std::filesystem::remove(root / AssetIO::kBlackWhitePicturesId / "0.png");
  EXPECT_EQ(read->BlackWhiteSprites[0].Get(), nullptr);
  // Missing before the load: the loader names the file.
  EXPECT_THROW(AssetIO::ReadBlackWhitePictures(root), AssetError);
}

TEST_F(AssetRoundTrip, SpriteIsCutToItsRectangle) {
  auto tex = std::make_shared<Texture>(6, 4, "sheet");
  tex->Fill({0, 0, 0, 0});
  // The one marked pixel sits at the corner of the rectangle (2, 1, 3, 2), so after the cut it
  // must be at (0, 0). A wrong offset would read the transparent fill instead.
  tex->SetPixel(2, 1, {10, 20, 30, 255});
  auto linear = std::make_shared<Sprite>();
  linear->name = "Linear";
  linear->texture = tex;
  linear->rect = {2, 1, 3, 2};
  // Pivot and pixels per unit must come through the cut unchanged, although the rectangle moves to
  // the origin.
  linear->pivot = {0.25f, 0.75f};
  linear->pixelsPerUnit = 50;
  AssetIO::WriteHeadLevelData(root, HeadLevelDataP(0, {SimpleLevel()}, linear));
  auto read = AssetIO::ReadHeadLevelData(root, "LevelDataL0")->GetLinearSprite();
  EXPECT_EQ(read->rect, (Rect{0, 0, 3, 2}));
  EXPECT_EQ(read->texture->GetPixel(0, 0), (Rgba8{10, 20, 30, 255}));
  EXPECT_EQ(read->pivot, (Vec2{0.25f, 0.75f}));
  EXPECT_EQ(read->pixelsPerUnit, 50);
}

TEST_F(AssetRoundTrip, PixelPicture) {
  ColorGroup red({1, 0, 0, 1}, {0, 0});
  red.Coordinates.push_back({0, 1});
  // 3 is the pixel count: two red coordinates and one blue.
  LevelData picture(3, {red, ColorGroup({0, 0, 1, 1}, {2, 1})});
  // Height comes first: the picture is 3 wide and 2 high, like its sprite, and the blue pixel at
  // (2, 1) is its far corner.
  picture.SetSize(2, 3);
  picture.SetSprite(SolidSprite("fox", 3, 2, {255, 0, 0, 255}));
  AssetIO::WritePixelPicture(root, "fox", picture);
  auto read = AssetIO::ReadPixelPicture(root, "fox");
  EXPECT_EQ(read->GetBoardWidth(), 3);
  EXPECT_EQ(read->GetBoardHeight(), 2);
  EXPECT_EQ(read->GetPixelCount(), 3);
  ASSERT_EQ(read->GetColorDatas().size(), 2u);
  EXPECT_EQ(read->GetColorDatas()[0].Coordinates, (std::vector<GridPos>{{0, 0}, {0, 1}}));
  EXPECT_TRUE(read->GetColorDatas()[1].Color.Same({0, 0, 1, 1}));
  ASSERT_TRUE(read->GetPicture());
  EXPECT_EQ(read->GetPicture()->texture->GetPixel(2, 1), (Rgba8{255, 0, 0, 255}));
  // The same picture was accepted above as "fox", so it is the name that is refused: its ".."
  // would lead out of the folder.
  EXPECT_THROW(AssetIO::WritePixelPicture(root, "../fox", picture), AssetError);
}
