// The pause over a level, as the player reaches it: Esc (a phone's back
// button) or the back button; the game stands still under it.
#include "GameFixture.h"

#include "ui/LevelView.h"
#include "ui/PausePanel.h"

using namespace hl;
using namespace hl::test;

namespace {

class Pause : public GameFixture {
 protected:
  PausePanel& Panel() const { return GUIIniter::Instance->GetPausePanel(); }
  LevelView& Level() const { return GUIIniter::Instance->GetLevelView(); }
  // Where every dot of the board is now.
  std::vector<Vec3> DotPlaces() const {
    std::vector<Vec3> places;
    for (int x = 0; x < GetBoard().GetBoardWidth(); ++x)
      for (int y = 0; y < GetBoard().GetBoardHeight(); ++y)
        if (const Cell* c = GetBoard().GetCell(x, y)) places.push_back(c->GetNode().GetWorldPosition());
    return places;
  }
};

TEST_F(Pause, EscAndTheBackButtonStopTheLevelUntilItResumes) {
  StartLevel(1);
  Key(KeyEscape);
  EXPECT_EQ(Hud()["panel"], "pause");
  EXPECT_EQ(Hud()["view"], "level");
  Shot("pause-panel");
  // The board takes no chain while paused.
  const int moves = Picture().GetRemainingMoves();
  Swipe(FindDots(true));
  Frames(30);
  EXPECT_EQ(Picture().GetRemainingMoves(), moves);
  Tap(Panel().GetResumeButton());
  EXPECT_EQ(Hud()["panel"], "-");

  // Paused in the middle of a move, the move waits where it stands.
  Swipe(FindDots(true));
  Frames(12);
  ASSERT_TRUE(GetBoard().RefilBoard);
  Tap(Level().GetBackButton());
  ASSERT_EQ(Hud()["panel"], "pause");
  const std::vector<Vec3> held = DotPlaces();
  Frames(120);
  EXPECT_EQ(DotPlaces(), held);
  EXPECT_TRUE(GetBoard().RefilBoard);
  Key(KeyEscape);  // the back button again closes it
  EXPECT_EQ(Hud()["panel"], "-");
  ASSERT_TRUE(RunUntil([this] { return BoardReady(); }, 5));
  EXPECT_EQ(Picture().GetRemainingMoves(), moves - 1);
  EXPECT_EQ(ShownMoves(), moves - 1);
}

TEST_F(Pause, RestartFromThePausePlaysTheLevelAgain) {
  StartLevel(1);
  const int moves = Picture().GetRemainingMoves();
  Swipe(FindDots(true));
  ASSERT_TRUE(RunUntil([this] { return BoardReady(); }));
  Key(KeyEscape);
  Tap(Panel().GetRestartButton());
  EXPECT_EQ(Hud()["panel"], "-");
  ASSERT_TRUE(RunUntil([this] { return GUIIniter::Instance->GetTaskView().IsPermitToContinue(); }));
  EXPECT_EQ(Picture().GetRemainingMoves(), moves);
  EXPECT_EQ(Picture().GetSharedCount(), 0);
}

TEST_F(Pause, LeavingAsksFirstAndGoesToTheGallery) {
  StartLevel(1);
  Tap(Level().GetBackButton());
  Tap(Panel().GetLeaveButton());
  EXPECT_EQ(Hud()["panel"], "leave?");
  Shot("pause-leave-question");
  Key(KeyEscape);  // the back button takes the question back
  EXPECT_EQ(Hud()["panel"], "pause");
  Tap(Panel().GetLeaveButton());
  Tap(Panel().GetStayButton());
  EXPECT_EQ(Hud()["panel"], "pause");
  Tap(Panel().GetLeaveButton());
  Tap(Panel().GetConfirmLeaveButton());
  Frames(2);
  EXPECT_EQ(Hud()["view"], "gallery");
  EXPECT_EQ(Hud()["panel"], "-");
  EXPECT_EQ(GetBoard().GameState, Board::GameStates::FinishLevel);
  EXPECT_EQ(Time::TimeScale(), 1);
}

}  // namespace
