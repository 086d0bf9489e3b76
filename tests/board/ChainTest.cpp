#include "BoardFixture.h"
#include "engine/LineRenderer.h"
#include "engine/SpriteRenderer.h"

using namespace hl;
using namespace hl::test;

using ChainDrag = BoardFixture;

namespace {
Color LineColor(const BoardUnionComponent& chain) { return chain.GetLineRenderer().GetSharedMaterial()->GetColor(); }
Color BandColor(const BoardUnionComponent& chain) { return chain.GetDynamicLR().GetSharedMaterial()->GetColor(); }
}  // namespace

TEST_F(ChainDrag, OnlyFourNeighboursOfTheChainsColourJoin) {
  Load({"R G R",
        "G R R"});
  Drag({{0, 1}, {1, 0}});  // diagonal
  EXPECT_EQ(ChainPositions(), (std::vector<GridPos>{{0, 1}}));
  MoveTo(1, 1);  // a neighbour of another colour
  EXPECT_EQ(ChainPositions(), (std::vector<GridPos>{{0, 1}}));
  Lift();
  // A fast drag that skips a dot waits until the finger is back beside the chain.
  Drag({{1, 0}, {2, 1}, {2, 0}, {2, 1}});
  EXPECT_EQ(ChainPositions(), (std::vector<GridPos>{{1, 0}, {2, 0}, {2, 1}}));
  EXPECT_TRUE(LineColor(Chain()).Same(kRed));
  EXPECT_TRUE(BandColor(Chain()).Same(kRed));
  EXPECT_EQ(Chain().GetLineRenderer().GetPositionCount(), 3);
  EXPECT_NEAR(Chain().GetDynamicLR().GetPosition(0).x, Chain().GetLineRenderer().GetPosition(2).x, 1e-5);
}

TEST_F(ChainDrag, AChainStartedOnAUniversalDotTakesAnyDotAndThenItsColour) {
  Load({"u G B",
        "R Y P"});
  Press(0, 1);
  EXPECT_TRUE(LineColor(Chain()).IsWhite());
  EXPECT_TRUE(Chain().GetCurrentColor().IsClear());
  MoveTo(2, 0);  // nowhere near, any colour
  EXPECT_EQ(ChainPositions(), (std::vector<GridPos>{{0, 1}, {2, 0}}));
  EXPECT_TRUE(Chain().GetCurrentColor().Same(kPurple));
  EXPECT_TRUE(LineColor(Chain()).Same(kPurple));
  const SpriteRenderer& universal = At(0, 1).GetSpriteRenderer();
  EXPECT_TRUE(universal.IsEnabled());
  EXPECT_TRUE(universal.GetColor().Same(kPurple));
  MoveTo(1, 0);  // now neighbour and colour count: yellow is refused
  MoveTo(0, 0);
  EXPECT_EQ(Chain().GetUnionCells().size(), 2u);
}

TEST_F(ChainDrag, GoingBackOverTheOnlyColouredDotMakesTheChainColourlessAgain) {
  Load({"u R R"});
  Drag({{0, 0}, {1, 0}});
  EXPECT_TRUE(At(0, 0).GetSpriteRenderer().GetColor().Same(kRed));
  EXPECT_EQ(Chain().GetCurrentColorCells(), 1);
  MoveTo(0, 0);
  EXPECT_EQ(ChainPositions(), (std::vector<GridPos>{{0, 0}}));
  EXPECT_EQ(At(1, 0).GetCellStatus(), CellStatus::ReadyForUse);
  EXPECT_TRUE(Chain().GetCurrentColor().IsClear());
  EXPECT_EQ(Chain().GetCurrentColorCells(), 0);
  EXPECT_TRUE(LineColor(Chain()).IsWhite());
  EXPECT_TRUE(BandColor(Chain()).IsWhite());
  EXPECT_FALSE(At(0, 0).GetSpriteRenderer().IsEnabled());  // universal look again
  MoveTo(0, 0);  // the first dot never leaves by going back
  EXPECT_EQ(Chain().GetUnionCells().size(), 1u);
  Lift();
  EXPECT_EQ(At(0, 0).GetCellStatus(), CellStatus::Universal);
  // The next chain started on it is white again, not the colour it wore.
  Press(0, 0);
  EXPECT_TRUE(LineColor(Chain()).IsWhite());
}

TEST_F(ChainDrag, GoingBackTakesOneDotPerFrame) {
  Load({"R R R R R"});
  Drag({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
  MoveTo(3, 0);
  EXPECT_EQ(Chain().GetUnionCells().size(), 4u);
  EXPECT_EQ(At(4, 0).GetCellStatus(), CellStatus::ReadyForUse);
  EXPECT_EQ(Chain().GetLineRenderer().GetPositionCount(), 4);
  for (int i = 0; i < 3; ++i) MoveTo(3, 0);
  EXPECT_EQ(Chain().GetUnionCells().size(), 4u);
  MoveTo(1, 0);  // two back at once: not the dot before the last, nothing happens
  EXPECT_EQ(Chain().GetUnionCells().size(), 4u);
  MoveTo(2, 0);
  MoveTo(1, 0);
  EXPECT_EQ(ChainPositions(), (std::vector<GridPos>{{0, 0}, {1, 0}}));
}

TEST_F(ChainDrag, LoopsCloseOnAnyEarlierNeighbourOfTheLastDotFromFourDotsOn) {
  struct Case {
    const char* name;
    std::vector<std::string> board;
    std::vector<GridPos> path;  // the last step returns onto the chain
    bool closes;
  } cases[] = {
      {"three dots", {"R R", "R R"}, {{0, 0}, {1, 0}, {1, 1}, {0, 0}}, false},
      {"a 2 x 2 square", {"R R", "R R"}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, true},
      {"onto a middle dot", {"R R R", "R R R"}, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 0}}, true},
      {"not beside the last dot", {"R R R", "R R R"}, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 0}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    board->ClearBoard();
    Frame();
    Load(c.board);
    Drag(c.path);
    EXPECT_EQ(Chain().IsRoundFigure(), c.closes);
    const size_t joined = c.path.size() - 1;
    EXPECT_EQ(Chain().GetUnionCells().size(), c.closes ? joined + 1 : joined);
    EXPECT_EQ(Chain().GetLineRenderer().GetPositionCount(), int(Chain().GetUnionCells().size()));
    EXPECT_EQ(Chain().GetBacklight().IsEnabled(), c.closes);
    EXPECT_EQ(Chain().GetDynamicLR().GetPositionCount(), c.closes ? 0 : 2);
    if (c.closes) {
      EXPECT_EQ(ChainPositions().back(), c.path.back());
    }
    Lift();
  }
}

TEST_F(ChainDrag, AClosedLoopGlowsHighlightsItsColourAndGrowsNoFurtherUntilOpened) {
  Load({"R R R G",
        "R R B R"});
  Drag({{1, 0}, {1, 1}, {2, 1}, {2, 0}});
  EXPECT_FALSE(Chain().IsRoundFigure());  // (2,0) is blue: the chain stopped at three
  Lift();
  board->ClearBoard();  // that chain was released: start again on the same board
  Frame();
  Load({"R R R G",
        "R R B R"});
  Drag({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
  ASSERT_TRUE(Chain().IsRoundFigure());
  EXPECT_TRUE(Chain().GetBacklight().GetColor().Same(kRed.WithAlpha(0.2f)));
  // Every red dot on the board lights up: the four of the loop and the two beyond.
  EXPECT_EQ(Chain().GetCellForSelectionEffect().size(), 6u);
  EXPECT_TRUE(At(3, 0).IsSelectEffectPlaying());
  EXPECT_FALSE(At(3, 1).IsSelectEffectPlaying());  // green
  MoveTo(1, 0);
  MoveTo(2, 1);  // a red neighbour of the chain: a closed loop takes nothing more
  EXPECT_EQ(Chain().GetUnionCells().size(), 5u);
  EXPECT_EQ(At(2, 1).GetCellStatus(), CellStatus::ReadyForUse);

  MoveTo(0, 1);  // back onto the dot before the closing one: the loop opens
  EXPECT_FALSE(Chain().IsRoundFigure());
  EXPECT_EQ(ChainPositions(), (std::vector<GridPos>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
  EXPECT_EQ(At(0, 0).GetCellStatus(), CellStatus::Used);  // still in the chain once
  EXPECT_FALSE(Chain().GetBacklight().IsEnabled());
  EXPECT_FALSE(At(3, 0).IsSelectEffectPlaying());
  EXPECT_EQ(Chain().GetDynamicLR().GetPositionCount(), 2);
  EXPECT_EQ(Chain().GetLineRenderer().GetPositionCount(), 4);

  Lift();  // an open chain of four is released as it is, not its colour
  for (GridPos p : std::vector<GridPos>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}) EXPECT_EQ(At(p.x, p.y).GetCellStatus(), CellStatus::Fly);
  EXPECT_EQ(At(3, 0).GetCellStatus(), CellStatus::ReadyForUse);
}

TEST_F(ChainDrag, ASelectEffectGrowsTheHaloAndEndsHiddenAfterItsTime) {
  Load({"R R"});
  Press(0, 0);
  const SpriteRenderer& halo = At(0, 0).GetHaloRenderer();
  EXPECT_TRUE(halo.IsEnabled());
  for (int i = 0; i < 17; ++i) Frame();  // ~0.3 s: grown, not yet faded
  EXPECT_GT(halo.GetNode().GetLocalScale().x, 1.5f);
  EXPECT_NEAR(halo.GetColor().a, 0.2f, 0.02f);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_FALSE(halo.IsEnabled());
  EXPECT_NEAR(halo.GetNode().GetLocalScale().x, 1, 1e-5);
  EXPECT_EQ(At(0, 0).GetCellStatus(), CellStatus::Used);
}
