/*
 * Checks the rules of the level data classes in memory, without files: how a dot code is turned
 * into a colour entry, which way round coordinates are held, and what survives when a level is
 * copied or initialised again. The tests share no state; each builds small values, often with the
 * fixture's helpers, and changes a copy to see whether the source stays as it was.
 */
#include <gtest/gtest.h>

#include "LevelFixture.h"

using namespace hl;
using namespace hl::test;

namespace {

// The flags come in the order water, glass, block, and callers set one of them. The entry has no
// positions, as the numbering looks at the kind of an entry.
ColorModel Special(bool water, bool glass, bool block) {
  ColorModel c;
  c.IsWater = water;
  c.IsGlass = glass;
  c.IsDestructibleBlock = block;
  return c;
}

}  // namespace

// Which colour entry a dot code picks: specials are left out of the numbering
// and a code past the last ordinary colour takes the last.
TEST(OrdinaryColorEntry, NumbersOnlyDotColours) {
  ColorModel red = Ordinary({1, 0, 0, 1}, 1), blue = Ordinary({0, 0, 1, 1}, 1);
  ColorModel anchor = Ordinary({0, 1, 0, 1}, 1);
  anchor.IsAnchor = true;
  ColorModel hidden = Ordinary({1, 1, 0, 1}, 1);
  hidden.IsUse = false;
  ColorModel block = Special(false, false, true), water = Special(true, false, false), glass = Special(false, true, false);
  // `code` is a dot code from the board, `entry` the index expected in `colors`, or -1 for none.
  // With red, water, glass, blue, code 1 gives 3: red is number 0, water and glass get no number,
  // blue is number 1 and sits at index 3.
  struct Case {
    const char* name;
    std::vector<ColorModel> colors;
    int code;
    int entry;
  } cases[] = {
      {"code 3 with two ordinary colours takes the second", {red, blue}, 3, 1},
      {"first code", {red, blue}, 0, 0},
      {"a list starting with a destructible-block entry still numbers from 0", {block, red, blue}, 0, 1},
      {"water and glass are skipped", {red, water, glass, blue}, 1, 3},
      {"an anchor colour is an ordinary colour", {red, anchor}, 1, 1},
      {"an unused colour keeps its number", {hidden, blue}, 1, 1},
      {"no ordinary colour at all", {water, block}, 0, -1},
      {"negative codes are not colours", {red}, -12, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(OrdinaryColorEntry(c.colors, c.code), c.entry) << c.name;
  // Only red and the anchor count; block, water and glass do not.
  EXPECT_EQ(OrdinaryColorCount({block, red, water, anchor, glass}), 2);
}

TEST(CellCode, PlainWhiteAndDotCodes) {
  EXPECT_TRUE(CellCode::IsPlainWhite(-12));
  EXPECT_FALSE(CellCode::IsPlainWhite(CellCode::BorderBlock));
  // Plain white is a negative code, and 0 is already the first dot colour.
  EXPECT_FALSE(CellCode::IsDot(-12));
  EXPECT_TRUE(CellCode::IsDot(0));
}

TEST(NewTeleport, GettersSwapToRowThenColumn) {
  NewTeleport t({2, 5}, {4, 1});  // stored as (column, row)
  // The swap happens in the getters alone; the fields keep the stored order. Building a new
  // teleport from a getter's result would therefore turn the position round.
  EXPECT_EQ(t.GetInPosition(), (GridPos{5, 2}));
  EXPECT_EQ(t.GetOutPosition(), (GridPos{1, 4}));
  EXPECT_EQ(t._inPos, (GridPos{2, 5}));
}

TEST(BoardMap, ColumnFirstAndCopiedDeep) {
  BoardMap map = BoardMap::FromColumns({{0, 1, 2}, {-1, -5, 3}});
  EXPECT_EQ(map.GetCode(1, 2), 3);  // column 1, row 2
  EXPECT_EQ(map.BoardColumns[0].ColorIdes[2], 2);
  BoardMap copy = BoardMap::Copy(map);
  // If the copy shared its columns with the source, the source would now read 9 instead of 3.
  copy.SetCode(1, 2, 9);
  EXPECT_EQ(map.GetCode(1, 2), 3);
}

TEST(LevelDataP, CopyDropsTutorialAndOwnsItsMap) {
  auto level = SimpleLevel(7, 3);
  // Fills in moves, water and a teleport, while the glass stays absent, so that the copy has both
  // present and missing parts to carry over. 9 is the moves, 7 the level number.
  level->Init(level->GetBoardWidth(), level->GetBoardHeight(), level->GetBoardMap(), level->GetColorModel(),
              level->GetSpriteAtlas(), 9, 7, WaterBoardData{{{0, 0}}}, std::nullopt, true, {NewTeleport({0, 2}, {1, 2})});
  level->SetTutorial(std::make_shared<TutorialData>());
  level->SetBossCellsData(BossCellsData{{{{1, 1}, 2}}});

  // Copy carries over the contents but not the level's place in the game: the group id goes back
  // to 0, and the tutorial and boss cells are left out. A caller that needs them has to set them
  // again.
  LevelDataP copy = LevelDataP::Copy(*level);
  EXPECT_FALSE(copy.GetTutorial());
  EXPECT_EQ(copy.GetHEadLevelDataId(), 0);
  EXPECT_TRUE(copy.GetBossCellsData().BossCellDatas.empty());
  EXPECT_EQ(copy.GetSpriteAtlas(), level->GetSpriteAtlas());  // shared, not copied
  EXPECT_EQ(copy.GetLevelNum(), 7);
  EXPECT_EQ(copy.GetMoves(), 9);
  EXPECT_TRUE(copy.GetProPic());
  ASSERT_TRUE(copy.GetWaterBoardData());
  EXPECT_EQ(copy.GetWaterBoardData()->WaterPositionInBoard, (std::vector<GridPos>{{0, 0}}));
  EXPECT_FALSE(copy.GetGlassBoardData());  // absent stays absent
  ASSERT_EQ(copy.GetTeleports().size(), 1u);
  ASSERT_EQ(copy.GetColorModel().size(), 2u);
  EXPECT_EQ(copy.GetColorModel()[1].ColorCount, 3);

  BoardMap changed = copy.GetBoardMap();
  changed.SetCode(0, 0, 5);
  // Initialising the copy with a changed map must leave the source level's code at (0, 0) as it
  // was, which proves the two levels hold separate maps.
  copy.Init(copy.GetBoardWidth(), copy.GetBoardHeight(), changed, copy.GetColorModel(), copy.GetSpriteAtlas(),
            copy.GetMoves(), copy.GetLevelNum(), std::nullopt, std::nullopt, false, {});
  EXPECT_EQ(level->GetBoardMap().GetCode(0, 0), 0);
}

TEST(LevelDataP, InitKeepsGroupBossesAndTutorial) {
  LevelDataP level;
  level.SetHeadLevelDataId(4);
  auto tutorial = std::make_shared<TutorialData>();
  level.SetTutorial(tutorial);
  // Init has no parameter for the group id or the tutorial and must not reset them, so both may be
  // set before it. A null atlas is accepted here.
  level.Init(1, 1, BoardMap::FromColumns({{0}}), {Ordinary({1, 0, 0, 1}, 1)}, nullptr, 5, 2, std::nullopt,
             std::nullopt, false, {});
  EXPECT_EQ(level.GetHEadLevelDataId(), 4);
  EXPECT_EQ(level.GetTutorial(), tutorial);
  EXPECT_EQ(level.GetLevelNum(), 2);
}

TEST(PathsData, PairsInOrder) {
  PathsData path{{{3, 1}, {3, 2}, {2, 2}}};
  // The vectors are compared element by element, so the same points in another order would fail.
  // Unlike the teleport getters, this conversion does not swap the two numbers.
  EXPECT_EQ(path.GetPathsVector2Int(), (std::vector<GridPos>{{3, 1}, {3, 2}, {2, 2}}));
  EXPECT_EQ(Vector2IntData(4, 6).V2Int(), (GridPos{4, 6}));
}
