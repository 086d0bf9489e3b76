#include "ReleaseFixture.h"

using namespace hl;
using namespace hl::test;

using Release = ReleaseFixture;

TEST_F(Release, ALiftedSingleDotCostsAMoveAndClearsNothingWhileABoostClearsOneForFree) {
  Play({"R G",
        "G R"}, 5);
  int empty = 0, relised = 0;
  Chain().OnEmptyRelise.Add([&] { ++empty; });
  Chain().OnReliseCells.Add([&] { ++relised; });
  const std::vector<std::string> before = Snapshot();
  Swipe({{0, 1}});
  EXPECT_EQ(Moves(), 4);
  EXPECT_EQ(empty, 1);
  EXPECT_EQ(At(0, 1).GetCellStatus(), CellStatus::ReadyForUse);
  EXPECT_TRUE(board->GetBoardInputSystem().IsGameInputActive());
  EXPECT_FALSE(board->RefilBoard);
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(points->GetPoints(), 0);

  int boostDone = 0;
  Cell* dot = &At(0, 1);
  Chain().AddDotWithRemove(*dot, [&] { ++boostDone; });
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Moves(), 4);
  EXPECT_EQ(boostDone, 1);  // the boost's callback once the move has ended
  EXPECT_EQ(relised, 1);
  EXPECT_NE(board->GetCell(0, 1), dot);
  EXPECT_EQ(Count('.'), 0);
}

TEST_F(Release, AClosedLoopTakesEveryReadyDotOfItsColourButNotItsAnchorsAndTheRefillAvoidsIt) {
  Play({"R R G R",
        "R R B R",
        "G B R G"});
  At(2, 0).SetAnchor();  // a red anchor
  Drag({{0, 2}, {1, 2}, {1, 1}, {0, 1}, {0, 2}});
  ASSERT_TRUE(Chain().IsRoundFigure());
  Lift();
  int flying = 0;
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 3; ++y)
      if (At(x, y).GetCellStatus() == CellStatus::Fly) ++flying;
  EXPECT_EQ(flying, 6);  // the four of the loop, its closing dot once, and the two beyond
  EXPECT_EQ(At(2, 0).GetCellStatus(), CellStatus::Anchor);
  EXPECT_EQ(points->GetPoints(), 6);
  EXPECT_EQ(Moves(), 19);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(HandedOut('R'), 6);
  EXPECT_EQ(Count('R'), 0);  // the new dots avoid the loop's colour
  EXPECT_EQ(Count('.'), 0);
  EXPECT_TRUE(Chain().GetCurrentColor().IsClear());
  EXPECT_EQ(Chain().GetCurrentColorCells(), 0);
}

TEST_F(Release, DestructibleBlocksBreakOnTheSidesTheyShow) {
  struct Case {
    const char* name;
    std::vector<std::string> board;
    std::vector<GridPos> chain;
    GridPos block;
    bool breaks;
  } cases[] = {
      {"top side, below the dot", {"R R", "^ G"}, {{0, 1}, {1, 1}}, {0, 0}, true},
      {"bottom side, below the dot", {"R R", "v G"}, {{0, 1}, {1, 1}}, {0, 0}, false},
      {"plain, any side", {"R R", "d G"}, {{0, 1}, {1, 1}}, {0, 0}, true},
      {"left side, right of the dot", {"R < G", "R G B"}, {{0, 1}, {0, 0}}, {1, 1}, true},
      {"right side, right of the dot", {"R > G", "R G B"}, {{0, 1}, {0, 0}}, {1, 1}, false},
      {"right side, left of the dot", {"> R", "G R"}, {{1, 1}, {1, 0}}, {0, 1}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    board->ClearBoard();
    Frame();
    Play(c.board);
    Swipe(c.chain);
    ASSERT_TRUE(Settle());
    const Cell* at = board->GetCell(c.block.x, c.block.y);
    ASSERT_NE(at, nullptr);
    // A broken block's place opens and takes a falling dot.
    EXPECT_EQ(IsDestructible(at->GetCellStatus()), !c.breaks);
    EXPECT_EQ(Count('.'), 0);
  }
}

TEST_F(Release, AFireDotBesideAReleasedDotGoesAtOnceAndItsPlaceRefills) {
  Play({"R R f",
        "G B G"});
  Swipe({{0, 1}, {1, 1}});
  for (int i = 0; i < 6; ++i) Frame();  // the flights start after 0.07 s
  EXPECT_EQ(board->GetCell(2, 1), nullptr);
  EXPECT_EQ(points->GetPoints(), 2);  // a hit scores nothing
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Count('.'), 0);
  EXPECT_EQ(Count('f'), 0);
}

TEST_F(Release, DotsWithoutATargetLeftShrinkAwayInsteadOfFlying) {
  Play({"R R R",
        "G B G"}, 20, {{'R', 1}});
  std::vector<CellRef> reds = {&At(0, 1), &At(1, 1), &At(2, 1)};
  Swipe({{0, 1}, {1, 1}, {2, 1}});
  EXPECT_EQ(points->GetPoints(), 3);
  for (int i = 0; i < 20; ++i) Frame();
  // One rises toward the picture; the two others have shrunk away on the spot.
  EXPECT_GT(reds[0]->GetNode().GetWorldPosition().y, board->GetCellsPositonsMap()(1, 0).y + 0.5f);
  EXPECT_FALSE(reds[1]);
  EXPECT_FALSE(reds[2]);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(HandedOut('R', 1), 1);
  EXPECT_FALSE(reds[0]);
}

TEST_F(Release, AnchorsStandingOnBlocksDownToTheBottomLeaveAtTheEndOfTheMove) {
  struct Case {
    const char* name;
    std::vector<std::string> board;
    bool leaves;
  } cases[] = {
      {"on blocks to row 0", {"A G", "# G", "# G"}, true},
      {"on a dot", {"A G", "R G", "B G"}, false},
      {"on row 0", {"B G", "R G", "A G"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    board->ClearBoard();
    Frame();
    Play(c.board);
    Swipe({{1, 0}, {1, 1}});
    ASSERT_TRUE(Settle());
    EXPECT_EQ(HandedOut('A'), c.leaves ? 1 : 0);
    EXPECT_EQ(Moves(), 19);  // the anchors' release costs no move
    EXPECT_EQ(points->GetPoints(), 2);  // and scores nothing
  }
}

TEST_F(Release, AnchorsOfTwoColoursLeaveInTwoGroupsAndOnlyTheLastTargetIsMarked) {
  Play({"G G R",
        "A Y A"}, 20, {{'A', 2}, {'Y', 1}}, {}, "AY");
  Swipe({{0, 1}, {1, 1}});
  ASSERT_TRUE(Settle());
  EXPECT_EQ(HandedOut('A', 2), 2);
  EXPECT_EQ(HandedOut('Y', 1), 1);
  for (int i = 0; i < 90; ++i) Frame();  // the stamps grow, then a finished part fills on its last dot
  // Both colours gave out their last target, but only the last dot of the
  // release (the yellow group's, which came second) carries the mark.
  EXPECT_TRUE(Filled('Y'));
  EXPECT_FALSE(Filled('A'));
}

TEST_F(Release, AnAnchorThatLeavesIsReleasedOnceEvenWhenItsRefillHasNothingToMove) {
  // The block above holds the anchor's place: nothing falls into it, so the
  // anchor's refill ends at once, while the anchor's object still lives.
  Play({"^ G R R",
        "A G B B"}, 20, {{'G', 2}, {'A', 2}, {'R', 0}, {'B', 0}, {'Y', 0}, {'P', 0}});
  Swipe({{1, 0}, {1, 1}});
  ASSERT_TRUE(Settle());
  EXPECT_EQ(HandedOut('A', 2), 1);
  EXPECT_FALSE(Picture().LevelComplete());  // the second anchor target is still there
  EXPECT_FALSE(Lost().has_value());
  EXPECT_TRUE(board->GetBoardInputSystem().IsGameInputActive());
}

TEST_F(Release, TheLastMoveSpentOnASingleDotLosesTheLevelOnMoves) {
  Play({"R G",
        "G R"}, 1);
  Swipe({{0, 0}});
  EXPECT_EQ(Moves(), 0);
  ASSERT_TRUE(Lost().has_value());
  EXPECT_EQ(*Lost(), LoseType::LimitMoves);
  EXPECT_FALSE(board->GetBoardInputSystem().IsGameInputActive());
}

TEST_F(Release, ABoardClearedDuringAMoveIsNeitherLostNorRefilled) {
  Play({"R R",
        "G B"}, 1);
  Swipe({{0, 1}, {1, 1}});
  for (int i = 0; i < 10; ++i) Frame();
  board->ClearBoard();
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_FALSE(Lost().has_value());
  EXPECT_EQ(board->GetCell(0, 1), nullptr);
}
