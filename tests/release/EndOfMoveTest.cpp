#include <set>

#include "ReleaseFixture.h"
#include "engine/ui/Text.h"
#include "ui/MoveInfoPanel.h"

using namespace hl;
using namespace hl::test;

using EndOfMove = ReleaseFixture;

TEST_F(EndOfMove, AChainIsPossibleOnlyWithTwoNeighboursThatMayJoin) {
  struct Case {
    const char* name;
    std::vector<std::string> board;
    bool available;
  } cases[] = {
      {"a diagonal pair", {"R G", "G R"}, false},
      {"a universal dot beside any dot", {"u G", "B R"}, true},
      {"two universal dots alone", {"u u", "# #"}, false},
      {"a pair of anchors", {"A A", "R G"}, false},
      {"an upright pair", {"R G", "R B"}, true},
      {"fire beside its colour", {"f R", "G B"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    board->ClearBoard();
    Frame();
    Play(c.board);
    EXPECT_EQ(board->IsMovesAvailable(), c.available);
  }
}

TEST_F(EndOfMove, AMoveThatLeavesNoChainLosesTheLevelWithNoMoves) {
  // Without new dots the columns fall to: G R / R B, pairs only diagonal.
  Play({"R B",
        "G R",
        "B B"});
  board->BlockSpawn = true;
  Swipe({{0, 0}, {1, 0}});
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(Lost().has_value());
  EXPECT_EQ(*Lost(), LoseType::NoMoves);
  EXPECT_FALSE(board->GetBoardInputSystem().IsGameInputActive());
}

TEST_F(EndOfMove, TheLastMoveLosesOnMovesAfterItsRefill) {
  Play({"R R G",
        "G B B"}, 1);
  Swipe({{0, 1}, {1, 1}});
  EXPECT_FALSE(Lost().has_value());  // not before the move has played
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(Lost().has_value());
  EXPECT_EQ(*Lost(), LoseType::LimitMoves);
}

TEST_F(EndOfMove, FireSpreadsOneDotAMoveExceptAfterAMoveThatHitFire) {
  Play({"R R f Y P",
        "Y P G B G",
        "f G B P Y"});
  Swipe({{0, 2}, {1, 2}});  // hits the fire beside (1, 2)
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Count('f'), 1);
  // The next move, far from the fire, lets it spread once.
  Chain().AddDotsWithRemove({&At(4, 2), &At(4, 1)}, nullptr);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Count('f'), 2);
}

TEST_F(EndOfMove, FireSpreadsOnceAMoveAlsoWhenAnAnchorLeavesAndTheBoardRefillsAgain) {
  // The reds go, the anchor above them sinks to the bottom and leaves: two
  // refills end this one move.
  Play({"A G Y f",
        "R P B Y",
        "R B P G"}, 20, {{'A', 1}});
  Swipe({{0, 0}, {0, 1}});
  ASSERT_TRUE(Settle());
  ASSERT_EQ(HandedOut('A', 1), 1);
  EXPECT_EQ(Count('f'), 2);
}

TEST_F(EndOfMove, AFireDotWithNoReadyNeighbourLeavesItToAnother) {
  for (int i = 0; i < 8; ++i) {  // whichever the shuffles try first
    board->ClearBoard();
    Frame();
    Play({"f # f R",
          "# # G G"});
    board->SpawnFireDot();
    EXPECT_EQ(At(2, 0).GetCellStatus(), CellStatus::FireDot);  // below comes before right
    EXPECT_EQ(At(3, 1).GetCellStatus(), CellStatus::ReadyForUse);
  }
}

namespace {
// Texts the move counter showed, in order, while the win count ran.
struct WinRun {
  std::vector<std::string> counts;
  int mostEndDots = 0;
  int points = 0;
  int stars = 0;
};
}  // namespace

class WinCount : public ReleaseFixture {
 protected:
  // Wins a level with `left` moves to spare, starting the count at `before` points.
  WinRun Win(int left, int before) {
    Play({"R R G B G",
          "G B Y P Y",
          "B Y P G P",
          "Y P G Y B",
          "P G B P G"}, left + 1, {{'R', 1}, {'G', 0}, {'B', 0}, {'Y', 0}, {'P', 0}, {'A', 0}});
    points->AddPoints(before - 2);
    Swipe({{0, 4}, {1, 4}});  // red has one target: one flies, the picture is done once it is painted
    const ui::Text& counter = levelView->GetMoveInfoPanel().GetMoveValueText();
    WinRun run;
    for (int i = 0; i < 60 * 30 && !Won(); ++i) {
      Frame();
      if (board->GameState == Board::GameStates::Gameplay) continue;  // until the win count starts
      if (run.counts.empty() || run.counts.back() != counter.GetText()) run.counts.push_back(counter.GetText());
      int endDots = 0;
      for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
          if (const Cell* c = board->GetCell(x, y); c && c->GetCellStatus() == CellStatus::EndAnchor) ++endDots;
      run.mostEndDots = std::max(run.mostEndDots, endDots);
    }
    EXPECT_TRUE(Won());
    EXPECT_EQ(board->GameState, Board::GameStates::FinishLevel);
    run.points = winView->GetPoints();
    run.stars = winView->GetStarsCount();
    return run;
  }
};

TEST_F(WinCount, NoMovesLeftTopsThePointsUpToAbout450AndShowsNoEndDots) {
  const WinRun run = Win(0, 300);
  EXPECT_GE(run.points, 440);
  EXPECT_LE(run.points, 460);
  EXPECT_EQ(run.stars, 1);
  EXPECT_EQ(run.mostEndDots, 0);
  EXPECT_EQ(run.counts, (std::vector<std::string>{"0"}));
}

TEST_F(WinCount, UpToFiveMovesLeftBecomeEndDotsWhileTheCounterCountsDown) {
  const WinRun run = Win(3, 300);
  EXPECT_EQ(run.mostEndDots, 3);
  EXPECT_EQ(run.counts, (std::vector<std::string>{"3", "2", "1", "0"}));
  // 450 or so, 100 a move, and one for each end dot and each dot it takes.
  EXPECT_GT(run.points, 440 + 300 + 3);
  EXPECT_LT(run.points, 460 + 300 + 3 * 9 + 1);
}

TEST_F(WinCount, MovesBeyondFiveAreCountedFirstOneEveryTenthOfASecond) {
  const WinRun run = Win(12, 300);
  EXPECT_EQ(run.mostEndDots, 5);
  std::vector<std::string> expected;
  for (int n = 12; n >= 0; --n) expected.push_back(std::to_string(n));
  EXPECT_EQ(run.counts, expected);
  EXPECT_GT(run.points, 440 + 1200 + 5);
  EXPECT_EQ(run.stars, run.points >= 1500 ? 3 : 2);
}

TEST_F(WinCount, StarsFollowThePoints) {
  struct Case {
    int points, stars;
  } cases[] = {{1499, 2}, {1500, 3}, {1351, 2}, {1350, 1}, {0, 1}};
  for (const Case& c : cases) {
    points->Clear();
    points->AddPoints(c.points);
    points->CalculateAndSetStarsInfo();
    EXPECT_EQ(winView->GetStarsCount(), c.stars) << c.points;
    EXPECT_EQ(winView->GetPoints(), c.points);
  }
}
