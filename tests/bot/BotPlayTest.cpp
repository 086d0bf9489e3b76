// The bot in the game's own scene, frame by frame: everything it does goes
// through the pointer input, and the report reads the end of every level
// from the screens.
#include "../flow/FlowFixture.h"

#include "app/Bot.h"
#include "app/BotReport.h"
#include "board/BoardInputSystem.h"
#include "board/BoardUnionComponent.h"
#include "paint/PaintComponent.h"

using namespace hl;
using namespace hl::test;

namespace {

class BotPlay : public FlowTest {
 protected:
  // Two groups of one level each; the first a 3 x 3 board whose red square
  // is the one loop and worth more than any chain of the two blue goal
  // dots: "R R B" / "R R B" / "B B B".
  void Content() {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    HeadLevelNumerationDataP map;
    for (int g = 0; g < 2; ++g) {
      auto level = Level(g, {{1, 0, 0}, {1, 0, 0}, {1, 1, 1}}, {Ordinary(red, 4), Ordinary(blue, 2)}, g);
      AssetIO::WriteHeadLevelData(dir_ / "assets", Group(g, {level}));
      map.LevelNumsDatas.emplace_back();
    }
    AssetIO::WriteLevelMap(dir_ / "assets", map);
  }

  // Frames with the bot's events going in as a player's would, until `done`
  // holds or the bot stops; false when the frames ran out first.
  bool PlayUntil(const std::function<bool()>& done, int frames = 600) {
    for (int i = 0; i < frames; ++i) {
      std::vector<InputEvent> events;
      const bool going = bot_.Feed(events);
      for (const InputEvent& e : events) Input::Apply(e);
      Frame();
      report_.Observe();
      if (done() || !going) return done();
    }
    return false;
  }

  BotReport report_{7};
  Bot bot_{report_, std::nullopt};
};

TEST_F(BotPlay, TapsAwayTheGoalsAndDrawsTheLoopCellByCell) {
  Content();
  Launch();
  ASSERT_TRUE(GoalsShown());
  EXPECT_FALSE(GetBoard().GetBoardInputSystem().IsGameInputActive());
  ASSERT_TRUE(PlayUntil([&] { return !GoalsShown(); })) << "the goal introduction never took the tap";

  // The chain grows one dot a frame, then closes on the red square.
  const BoardUnionComponent& chain = GetBoard().GetBoardUnionComponent();
  std::vector<size_t> lengths;
  ASSERT_TRUE(PlayUntil([&] {
    if (lengths.empty() || lengths.back() != chain.GetUnionCells().size()) lengths.push_back(chain.GetUnionCells().size());
    return chain.IsRoundFigure();
  })) << "no loop was closed";
  EXPECT_EQ(lengths, (std::vector<size_t>{0, 1, 2, 3, 4, 5}));
  for (const CellRef& cell : chain.GetUnionCells()) {
    EXPECT_TRUE(cell->GetColor().Same({1, 0, 0, 1}));
    EXPECT_LE(cell->GetXMapPos(), 1);
    EXPECT_GE(cell->GetYMapPos(), 1);
  }
  ASSERT_TRUE(report_.GetOpen());
  EXPECT_EQ(report_.GetOpen()->level, 0);
}

TEST_F(BotPlay, TheReportReadsWinsAndLossesAndTheBotTapsOnThroughTheirViews) {
  Content();
  Launch();
  ASSERT_TRUE(PlayUntil([&] { return !GoalsShown(); }));

  // Out of moves: the bot replays the level from the lose view.
  flow_->LoseGame(LoseType::LimitMoves);
  ASSERT_TRUE(PlayUntil([&] { return View() == "level" && report_.GetOpen(); }));
  // No chain is possible: no offer of moves, and again a replay.
  flow_->LoseGame(LoseType::NoMoves);
  ASSERT_TRUE(PlayUntil([&] { return View() == "level" && report_.GetOpen(); }));
  // A win: the bot goes on to the next level with the win view's button.
  GUIIniter::Instance->GetWinView().SetPoints(120);
  GUIIniter::Instance->GetWinView().SetStarsCount(2);
  flow_->WinGame();
  ASSERT_TRUE(PlayUntil([&] { return Playing() == 1; }));

  const auto& levels = report_.GetLevels();
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_EQ(levels[0].result + " " + levels[0].reason, "lost LimitMoves");
  EXPECT_EQ(levels[1].result + " " + levels[1].reason, "lost NoMoves");
  EXPECT_EQ(levels[2].result, "won");
  EXPECT_EQ(levels[2].points, 120);
  EXPECT_EQ(levels[2].stars, 2);
  for (const auto& l : levels) {
    EXPECT_EQ(l.level, 0);
    EXPECT_EQ(l.movesGiven, 12);
    EXPECT_GT(l.frames, 0u);
  }
  EXPECT_EQ(report_.GetPlayed(), 3);
  ASSERT_TRUE(report_.GetOpen());
  EXPECT_EQ(report_.GetOpen()->level, 1);
}

// The report tells where the skip was offered: from the third replay on.
TEST_F(BotPlay, TheReportMarksTheAttemptsThatOfferedTheSkip) {
  Content();
  Launch();
  for (int loss = 0; loss < 3; ++loss) {
    ASSERT_TRUE(PlayUntil([&] { return View() == "level" && report_.GetOpen() && !GoalsShown(); }));
    flow_->LoseGame(LoseType::LimitMoves);
    ASSERT_TRUE(PlayUntil([&] { return View() == "lose"; }));
  }
  ASSERT_TRUE(PlayUntil([&] { return View() == "level" && report_.GetOpen(); }));
  flow_->WinGame();
  ASSERT_TRUE(PlayUntil([&] { return Playing() == 1; }));
  std::vector<bool> offered;
  for (const auto& l : report_.GetLevels()) offered.push_back(l.skipOffered);
  EXPECT_EQ(offered, (std::vector<bool>{false, false, false, true}));
}

TEST_F(BotPlay, AContinueFromTheLoseViewGoesOnWithTheSameBoard) {
  Content();
  Launch();
  ASSERT_TRUE(PlayUntil([&] { return !GoalsShown(); }));
  flow_->LoseGame(LoseType::LimitMoves);
  report_.Observe();
  flow_->ContinueGame();
  report_.Observe();
  ASSERT_EQ(report_.GetLevels().size(), 1u);
  ASSERT_TRUE(report_.GetOpen());
  EXPECT_TRUE(report_.GetOpen()->continued);
  EXPECT_EQ(GetBoard().GetPaintComponent().GetRemainingMoves(), 22);
}

TEST_F(BotPlay, TheLastLevelWonEndsTheRunAtTheEndOfTheContent) {
  Content();
  Launch();
  for (int g = 0; g < 2; ++g) {
    ASSERT_TRUE(PlayUntil([&] { return Playing() == g && !GoalsShown(); }));
    flow_->WinGame();
  }
  EXPECT_TRUE(PlayUntil([&] { return report_.IsContentFinished(); }));
  EXPECT_TRUE(report_.IsFinaleSeen());
  EXPECT_EQ(bot_.GetError(), "");
  EXPECT_EQ(report_.GetPlayed(), 2);
}

}  // namespace
