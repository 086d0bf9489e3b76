// A new player's way through the screens of the real game, headless, over
// the starter content: the first level, a win, the next level's goal
// introduction, a loss on moves, ten more moves, a loss without moves and a
// replay. Every step is a tap on a real button; only the outcome of play
// (the win count, the end-of-move checks) is called on the level flow, as
// the board's end of level calls it.
#include <gtest/gtest.h>

#include <unistd.h>

#include "ScreensFixture.h"
#include "app/GameScene.h"
#include "engine/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameEntryPoint.h"
#include "paint/PaintComponent.h"
#include "ui/LoadingView.h"
#include "ui/LoseView.h"
#include "ui/MoveInfoPanel.h"
#include "ui/PlacementComponent.h"
#include "ui/TaskIniter.h"

namespace hl::test {
namespace {

class GameJourney : public HeadlessGame {
 protected:
  void SetUp() override {
    data_ = std::filesystem::temp_directory_path() / ("hl_journey_" + std::to_string(::getpid()));
    std::filesystem::remove_all(data_);
    Store::SetAppRoot(data_);
    StartLoop(1080, 1920);
    flow = &GameScene::Build(scene.Root(), HUELOOP_ASSETS_DIR, false);
    gui = GUIIniter::Instance;
    flow->Start();
    Settle();
  }
  void TearDown() override {
    HeadlessGame::TearDown();
    Store::SetAppRoot({});
    std::filesystem::remove_all(data_);
  }
  void Settle() {
    for (int i = 0; i < 3 || (flow->IsLoading() && i < 60); ++i) Frames(1);
    ASSERT_FALSE(flow->IsLoading()) << "a load never finished";
  }
  int Moves() const { return std::stoi(gui->GetLevelView().GetMoveInfoPanel().GetMoveValueText().GetText()); }
  bool BoardInput() const { return flow->GetBoard().GetBoardInputSystem().IsGameInputActive(); }

  std::filesystem::path data_;
  GameEntryPoint* flow = nullptr;
  GUIIniter* gui = nullptr;
};

TEST_F(GameJourney, FromTheFirstLevelThroughAWinALossAndAReplay) {
  ASSERT_TRUE(gui);
  LevelView& level = gui->GetLevelView();
  WinView& win = gui->GetWinView();
  LoseView& lose = gui->GetLoseView();
  TaskView& intro = gui->GetTaskView();

  // The first level teaches with its tutorial, so no introduction covers it.
  EXPECT_EQ(GameScene::CurrentView(), "level");
  EXPECT_FALSE(intro.IsOpen());
  EXPECT_EQ(level.GetLevelNumText().GetText(), "Level 1");
  Shot("journey1_first_level");

  // Its tutorial step done (the stage's end clears the board first), the
  // level itself opens with its goals.
  flow->ClearGame();
  flow->WinTutorStep();
  Frames(2);
  ASSERT_TRUE(intro.IsOpen());
  EXPECT_EQ(intro.GetLevelNumbersText().GetText(), "Level 1");
  EXPECT_EQ(intro.GetTaskIniter().GetTasks().size(), level.GetColorInfoPanel().GetColorInfoComponents().size());
  EXPECT_FALSE(BoardInput());
  EXPECT_EQ(intro.GetCountMovesText().GetText(), std::to_string(Moves()));
  Shot("journey2_goals");
  Tap(intro.GetContinueButton());
  Seconds(1.5f);
  EXPECT_FALSE(intro.IsOpen());
  EXPECT_TRUE(BoardInput());
  EXPECT_TRUE(flow->GetBoard().GetPaintComponent().GetNode().IsActiveSelf()) << "the picture shows once the goals are in";
  Shot("journey3_level");

  // The end of the win sequence: the count is set, the flow opens the win view.
  win.SetPoints(1400);
  win.SetStarsCount(2);
  flow->WinGame();
  Seconds(2);
  EXPECT_EQ(GameScene::CurrentView(), "win");
  EXPECT_EQ(win.GetPointsValueText().GetText(), "933");
  EXPECT_EQ(win.GetLevelNumberText().GetText(), "LVL 1");
  Shot("journey4_win");

  Tap(win.GetCompleteButton());
  Settle();
  EXPECT_EQ(GameScene::CurrentView(), "level");
  ASSERT_TRUE(intro.IsOpen()) << "the next level opens with its goals";
  EXPECT_EQ(intro.GetLevelNumbersText().GetText(), "Level 2");
  const int limit = Moves();
  Tap(intro.GetContinueButton());
  Seconds(1.5f);

  flow->LoseGame(LoseType::LimitMoves);
  Frames(2);
  EXPECT_EQ(GameScene::CurrentView(), "lose");
  EXPECT_EQ(lose.GetDescriptionLoseText().GetText(), "Limit Moves");
  EXPECT_EQ(lose.GetLevelPicture().GetSprite(), intro.GetLevelSprite());
  Shot("journey5_lose_limit");
  Tap(lose.GetAddMovesButton());
  EXPECT_EQ(GameScene::CurrentView(), "level");
  EXPECT_EQ(Moves(), limit + LoseView::kAddMoves);
  EXPECT_TRUE(BoardInput());

  flow->LoseGame(LoseType::NoMoves);
  Frames(2);
  EXPECT_EQ(lose.GetDescriptionLoseText().GetText(), "No Moves");
  EXPECT_FALSE(lose.GetAddMovesButton().GetNode().IsActiveSelf());
  Shot("journey6_lose_no_moves");
  Tap(lose.GetRestartButton());
  Settle();
  EXPECT_EQ(GameScene::CurrentView(), "level");
  EXPECT_TRUE(gui->GetGameView().IsActiveSelf());
  EXPECT_FALSE(gui->GetLoadingView().IsOpen());
  EXPECT_TRUE(intro.IsOpen()) << "the replay shows the goals again";
  EXPECT_EQ(Moves(), limit);

  Tap(intro.GetContinueButton());
  Seconds(1.5f);
  Tap(level.GetBackButton());
  EXPECT_EQ(gui->GetPlacementComponent().GetPlacementType(), PlacementType::Gallery);
}

}  // namespace
}  // namespace hl::test
