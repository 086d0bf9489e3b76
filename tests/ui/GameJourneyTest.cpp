// A new player's way through the screens of the real game, headless, over
// the starter content: the first level, a win, the next level's goal
// introduction, a loss on moves, ten more moves, a loss without moves and a
// replay. Every step is a tap on a real button; only the outcome of play
// (the win count, the end-of-move checks) is called on the level flow, as
// the board's end of level calls it.
#include <gtest/gtest.h>

#include <unistd.h>

#include "ScreensFixture.h"
#include "board/Cell.h"
#include "app/GameScene.h"
#include "engine/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameEntryPoint.h"
#include "paint/PaintComponent.h"
#include "tutorial/TutorLine.h"
#include "ui/LoadingView.h"
#include "ui/ColorInfoComponent.h"
#include "ui/LoseView.h"
#include "ui/MoveInfoPanel.h"
#include "ui/PausePanel.h"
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

  // A long chain a bounded search finds (or, with shortest, a chain of two,
  // of the `prefer` colour when there is one), drawn with the finger: down
  // on its first dot, one frame on each next, up. False when the board
  // offers no chain.
  bool DrawChain(bool shortest = false, const Color* prefer = nullptr) {
    Board& b = flow->GetBoard();
    const int w = b.GetBoardWidth(), h = b.GetBoardHeight();
    auto free = [&](int x, int y) {
      const Cell* c = b.GetCell(x, y);
      return c && c->GetCellStatus() == CellStatus::ReadyForUse ? c : nullptr;
    };
    std::vector<GridPos> best, path;
    std::vector<bool> seen(size_t(w * h));
    int budget = 0;
    std::function<void(int, int)> walk = [&](int x, int y) {
      if (path.size() > best.size()) best = path;
      if ((shortest && best.size() >= 2) || --budget < 0) return;
      const GridPos steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      for (GridPos d : steps) {
        const int nx = x + d.x, ny = y + d.y;
        if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[size_t(ny * w + nx)]) continue;
        const Cell* next = free(nx, ny);
        if (!next || !next->GetColor().Same(free(x, y)->GetColor())) continue;
        seen[size_t(ny * w + nx)] = true;
        path.push_back({nx, ny});
        walk(nx, ny);
        path.pop_back();
        seen[size_t(ny * w + nx)] = false;
      }
    };
    // A tutorial shows the chain to draw: the player follows the hand.
    const bool followHand = b.GetLevelDataP()->GetTutorial() && b.GetTutorLine().IsActive();
    if (followHand) best = b.GetTutorLine().GetCurrentPath();
    for (bool preferred : {true, false}) {
      if (followHand) break;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          if (const Cell* c = free(x, y); c && (!prefer || c->GetColor().Same(*prefer) == preferred)) {
            seen.assign(seen.size(), false);
            seen[size_t(y * w + x)] = true;
            path = {{x, y}};
            budget = 400;
            walk(x, y);
          }
      if (best.size() >= 2 || !prefer) break;
    }
    if (best.size() < 2) return false;
    auto at = [&](GridPos p) {
      const Vec3 s = Camera::Main()->WorldToScreenPoint(b.GetCellsPositonsMap()(p.y, p.x));
      return Vec2{s.x, s.y};
    };
    pending.push_back({InputEvent::Type::PointerDown, at(best.front())});
    Frames(1);
    for (size_t i = 1; i < best.size(); ++i) {
      pending.push_back({InputEvent::Type::PointerMove, at(best[i])});
      Frames(1);
    }
    pending.push_back({InputEvent::Type::PointerUp, at(best.back())});
    Frames(1);
    return true;
  }
  // Plays chains until the screen leaves the level (a win or a loss) or, after
  // a tutorial stage, the next step starts; at most `moves` of them.
  void PlayUntilTheLevelEnds(int moves, bool shortest = false, const Color* prefer = nullptr) {
    const int step = flow->GetCurrentStepId();
    auto Playing = [&] { return GameScene::CurrentView() == "level" && flow->GetCurrentStepId() == step; };
    for (int i = 0; i < moves && Playing(); ++i) {
      Seconds(1.2f);  // the last release lands and the board refills
      if (!Playing() || !DrawChain(shortest, prefer)) break;
    }
    for (int i = 0; i < 600 && Playing(); ++i) Frames(1);  // the end of the level plays out
    Seconds(2.5f);  // and the view that follows settles
  }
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
  EXPECT_EQ(lose.GetDescriptionLoseText().GetText(), "Out of moves!");
  EXPECT_EQ(lose.GetLevelPicture().GetSprite(), intro.GetLevelSprite());
  Shot("journey5_lose_limit");
  Tap(lose.GetAddMovesButton());
  EXPECT_EQ(GameScene::CurrentView(), "level");
  EXPECT_EQ(Moves(), limit + LoseView::kAddMoves);
  EXPECT_TRUE(BoardInput());

  flow->LoseGame(LoseType::NoMoves);
  Frames(2);
  EXPECT_EQ(lose.GetDescriptionLoseText().GetText(), "No moves left!");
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
  PausePanel& pause = gui->GetPausePanel();
  ASSERT_TRUE(pause.IsOpen());
  Tap(pause.GetLeaveButton());
  Tap(pause.GetConfirmLeaveButton());
  EXPECT_EQ(gui->GetPlacementComponent().GetPlacementType(), PlacementType::Gallery);
}

}  // namespace
}  // namespace hl::test

namespace hl::test {
namespace {

TEST_F(GameJourney, PlayedWithTheFingerFromTheGoalsToAWinALossAndARestart) {
  LevelView& level = gui->GetLevelView();
  WinView& win = gui->GetWinView();
  LoseView& lose = gui->GetLoseView();
  TaskView& intro = gui->GetTaskView();

  // The first level starts with a tutorial step, which has no goal introduction;
  // play goes on until a level opens with its goals.
  for (int round = 0; round < 4 && !intro.IsOpen(); ++round) {
    if (GameScene::CurrentView() == "win") {
      Tap(win.GetCompleteButton());
      Settle();
    } else {
      PlayUntilTheLevelEnds(30);
    }
  }
  ASSERT_TRUE(intro.IsOpen()) << "the first full level opens with its goals; now on " << GameScene::CurrentView();
  Tap(intro.GetContinueButton());
  PlayUntilTheLevelEnds(40);
  ASSERT_EQ(GameScene::CurrentView(), "win");
  EXPECT_GE(win.GetStarsCount(), 1);
  EXPECT_EQ(win.GetPointsValueText().GetText(), std::to_string(int(float(win.GetStarsCount()) / 3 * float(win.GetPoints()))));
  Shot("played1_win");

  Tap(win.GetCompleteButton());
  Settle();
  ASSERT_TRUE(intro.IsOpen());
  Tap(intro.GetContinueButton());
  const int limit = Moves();
  // Pairs of one colour only: once its goal is met they are wasted, and the moves run out.
  const Color wasted = level.GetColorInfoPanel().GetColorInfoComponents().front()->GetColor();
  PlayUntilTheLevelEnds(limit + 1, true, &wasted);
  ASSERT_EQ(GameScene::CurrentView(), "lose");
  EXPECT_EQ(lose.GetDescriptionLoseText().GetText(), "Out of moves!");
  Shot("played2_lose");

  Tap(lose.GetAddMovesButton());
  EXPECT_EQ(GameScene::CurrentView(), "level");
  EXPECT_EQ(Moves(), LoseView::kAddMoves);
  Seconds(0.5f);
  ASSERT_TRUE(DrawChain(true));
  Seconds(1.5f);
  EXPECT_EQ(Moves(), LoseView::kAddMoves - 1);
  Shot("played3_more_moves");

  Tap(level.GetRestartButton());
  Settle();
  EXPECT_EQ(GameScene::CurrentView(), "level");
  EXPECT_TRUE(intro.IsOpen()) << "a restarted level shows its goals again";
  EXPECT_EQ(Moves(), limit);
}

}  // namespace
}  // namespace hl::test
