// The level flow in the game's own scene: where a launch starts, what losses,
// wins, skips and restarts store and report, and what follows the last group.
#include "FlowFixture.h"

#include "board/BoardInputSystem.h"
#include "flow/SaveComponent.h"
#include "paint/PaintComponent.h"
#include "paint/ScreenBuffer.h"
#include "paint/ScreenComponent.h"
#include "records/UIProgressData.h"
#include "ui/FinaleView.h"
#include "ui/PausePanel.h"

using namespace hl;
using namespace hl::test;

namespace {

using Groups = std::vector<std::vector<Step>>;
const Groups kTwoGroups = {{{0}, {1}}, {{2}, {3}}};

// Plays the stored level after a launch that opened the gallery.
void Play(GameEntryPoint& flow) { flow.LoadLevel("LevelDataL", 0, false, 0); }

}  // namespace

TEST_F(FlowTest, FirstLaunchPlaysGroupZerosFirstStepWithItsTutorial) {
  Content({{{0, true}, {0}, {1}}});
  Launch();
  EXPECT_EQ(flow_->GetHeadLevelDatas().CurrentLevelNum, 0);
  EXPECT_FALSE(OnDisk(GameEntryPoint::HEADLEVELDATA));
  EXPECT_EQ(Engine::GetTargetFrameRate(), 300);
  EXPECT_FALSE(Input::IsMultiTouchEnabled());
  ASSERT_EQ(GetBoard().GetLevelDataP(), flow_->GetCurrentHeadLevelData()->GetLevelDataPs()[0]);
  EXPECT_EQ(flow_->GetCurrentStepId(), 0);
  EXPECT_EQ(GetBoard().GameState, Board::GameStates::Gameplay);
  EXPECT_EQ(View(), "level");
  EXPECT_TRUE(GameViewOn());
  EXPECT_FALSE(SkipShown());
  EXPECT_FALSE(GoalsShown());  // a tutorial step shows no goal introduction
  EXPECT_EQ(Gui().GetLevelView().GetLevelNumText().GetText(), "Level 1");
  EXPECT_EQ(Gui().GetWinView().GetLevelNum(), 1);
  EXPECT_EQ(LevelEvents(), (std::vector<std::string>{"start 1"}));
  EXPECT_EQ(SaveComponent::Instance->GetCountGame().LevelCount, 1);
  EXPECT_TRUE(OnDisk(GameEvents::kRecordFile));
}

TEST_F(FlowTest, APlayerWhoHasWonBeforeStartsInTheGallery) {
  Content(kTwoGroups);
  StoredProgress(0, 1, 2);
  Launch();
  EXPECT_EQ(View(), "gallery");
  EXPECT_EQ(Playing(), -1);
  EXPECT_FALSE(OnDisk(GameEvents::kRecordFile));
  const UIProgressData& ui = flow_->GetUIProgressData();
  EXPECT_EQ(std::vector<int>({ui.FirstLevelHeadNum, ui.FirstLevelNum, ui.SecondLevelHeadNum, ui.SecondLevelNum}),
            std::vector<int>({0, 1, 0, 1}));
  Play(*flow_);
  Settle();
  EXPECT_EQ(Playing(), 1);  // the stored level, whatever the button asked for
}

// Replays after a loss and continues count together per group, survive the
// app, and from the third on offer the skip button.
TEST_F(FlowTest, TheThirdReplayOrContinueInAGroupOffersTheSkipAndEveryLaterOneToo) {
  Content({{{0}, {1}}});
  Launch();
  const struct {
    bool replay;  // else continue
    bool offered;
  } losses[] = {{true, false}, {false, false}, {true, true}, {false, true}, {true, true}};
  for (const auto& l : losses) {
    flow_->LoseGame(LoseType::LimitMoves);
    EXPECT_FALSE(GetBoard().GetBoardInputSystem().IsGameInputActive());
    EXPECT_EQ(View(), "lose");
    if (l.replay) {
      flow_->ClearGame();
      flow_->LoadLevel("LevelDataL", flow_->GetId(), true, 0);
      Settle();
    } else {
      const int moves = GetBoard().GetPaintComponent().GetRemainingMoves();
      flow_->ContinueGame();
      EXPECT_TRUE(GetBoard().GetBoardInputSystem().IsGameInputActive());
      EXPECT_EQ(GetBoard().GetPaintComponent().GetRemainingMoves(), moves + 10);
    }
    EXPECT_EQ(SkipShown(), l.offered) << (l.replay ? "replay" : "continue");
    EXPECT_EQ(View(), "level");
    EXPECT_EQ(Playing(), 0);
  }
  EXPECT_EQ(Prefs::App().GetInt("LevelDataL0"), 5);

  // The next level of the group is not offered it until its own first loss,
  // and the count outlives the app.
  auto replay = [&] {
    flow_->LoseGame(LoseType::NoMoves);
    flow_->ClearGame();
    flow_->LoadLevel("LevelDataL", 0, true, 0);
  };
  flow_->NextLevel();
  EXPECT_EQ(Playing(), 1);
  EXPECT_FALSE(SkipShown());
  replay();
  EXPECT_TRUE(SkipShown());
  Relaunch();
  EXPECT_FALSE(SkipShown());
  replay();
  EXPECT_TRUE(SkipShown());
  EXPECT_EQ(Playing(), 0);
}

TEST_F(FlowTest, LossesEaseTheRefillOnlyAboveLevel23) {
  Content({{{23}, {24}}});
  for (int level : {0, 1}) {
    FreshData();
    StoredProgress(0, level, 23 + level);
    Relaunch();
    Play(*flow_);
    Settle();
    for (int i = 0; i < 3; ++i) {
      flow_->LoseGame(LoseType::LimitMoves);
      flow_->ClearGame();
      flow_->LoadLevel("LevelDataL", 0, true, 0);
    }
    EXPECT_TRUE(SkipShown());
    EXPECT_EQ(flow_->WasLose(), level == 1) << "level " << 23 + level;
  }
}

TEST_F(FlowTest, AWinStoresTheNextLevelPassingOverTheTutorialStepsOfItsOwnNumber) {
  const struct {
    Groups content;
    int storedLevel;                // the level index played
    int group, level, levelNum;     // stored after the win
  } cases[] = {
      {{{{0}, {1}}, {{2}}}, 1, 1, 0, 3},                          // last step of its group
      {{{{0}, {1, true}, {1, true}, {1}, {2}}, {{3}}}, 1, 0, 2, 3},  // followed by steps of its number
      {{{{0}, {1}, {2}}, {{3}}}, 0, 0, 1, 2},
  };
  for (const auto& c : cases) {
    FreshData();
    Content(c.content);
    StoredProgress(0, c.storedLevel, 1);
    Relaunch();
    Play(*flow_);
    Settle();
    const int levelNum = Playing();
    Gui().GetWinView().SetStarsCount(2);  // counted by the end of the level
    flow_->WinGame();
    const HeadLevelDatas stored = ProgressOnDisk();
    EXPECT_EQ(std::vector<int>({stored.CurrentHeadLevel, stored.CurrentSimpleLevel, stored.CurrentLevelNum}),
              std::vector<int>({c.group, c.level, c.levelNum}))
        << "won level " << levelNum;
    ASSERT_EQ(stored.GetHeadLevelDatas().size(), 1u);
    const HeadLevelData& group = stored.GetHeadLevelDatas()[0];
    EXPECT_EQ(int(group.GetSimpleLevelDatas().size()), c.content[0].back().levelNum + 1);
    const SimpleLevelData& won = group.GetSimpleLevelDatas()[size_t(levelNum)];
    EXPECT_TRUE(won.IsComplete());
    EXPECT_EQ(won.GetCountStar(), 2);
    const UIProgressData ui = Save<UIProgressData>::LoadGame(UIProgressData{}, GameEntryPoint::UIPROGRESSDATA);
    EXPECT_EQ(std::vector<int>({ui.FirstLevelHeadNum, ui.FirstLevelNum, ui.SecondLevelHeadNum, ui.SecondLevelNum}),
              std::vector<int>({0, c.storedLevel, c.group, c.level}));
    EXPECT_FALSE(GetBoard().GetBoardInputSystem().IsGameInputActive());
    EXPECT_EQ(View(), "win");
    EXPECT_EQ(Gui().GetWinView().GetLevelNum(), levelNum + 1);
    EXPECT_EQ(LevelEvents().back(), "finish " + std::to_string(levelNum + 1) + " win");
  }
}

TEST_F(FlowTest, OnceTutorialsAreOffOnlyTheLastStepOfALevelIsPlayed) {
  const Groups content = {{{0}, {1, true}, {1, true}, {1}, {2}}};
  for (int ti : {0, 1}) {
    FreshData();
    Content(content);
    Prefs::App().SetInt("TI", ti);
    Relaunch();
    flow_->NextLevel();
    EXPECT_EQ(flow_->GetCurrentStepId(), ti ? 3 : 1) << "TI = " << ti;
    EXPECT_EQ(Playing(), 1);
    // Loading that level plays the same step.
    StoredProgress(0, 1, 2);
    Relaunch();
    Play(*flow_);
    Settle();
    EXPECT_EQ(flow_->GetCurrentStepId(), ti ? 3 : 1) << "TI = " << ti;
  }
}

TEST_F(FlowTest, TutorialStepsFollowEachOtherWithoutReportsOrProgress) {
  Content({{{0, true}, {0, true}, {0}, {1}}});
  Launch();
  for (int step : {1, 2}) {
    EXPECT_FALSE(GoalsShown());
    GetBoard().ClearBoard();
    flow_->WinTutorStep();
    EXPECT_EQ(flow_->GetCurrentStepId(), step);
    EXPECT_EQ(GetBoard().GetLevelDataP(), flow_->GetCurrentHeadLevelData()->GetLevelDataPs()[size_t(step)]);
  }
  EXPECT_TRUE(GoalsShown());  // the full level introduces its goals
  EXPECT_EQ(LevelEvents(), (std::vector<std::string>{"start 1"}));
  EXPECT_FALSE(OnDisk(GameEntryPoint::HEADLEVELDATA));
}

TEST_F(FlowTest, RestartIsRefusedDuringTheWinSequenceAndReplaysTheLevelData) {
  Content({{{0}}});
  Launch();
  const LevelDataPPtr level = GetBoard().GetLevelDataP();
  const int code = level->GetBoardMap().GetCode(0, 0);
  GetBoard().CorrectingMainPam({{0, 0}}, false, 0);
  ASSERT_NE(&GetBoard().GetBoardMap(), &level->GetBoardMap());

  GetBoard().GameState = Board::GameStates::PlayFinishAnimation;
  flow_->Restart();
  EXPECT_EQ(GetBoard().GameState, Board::GameStates::PlayFinishAnimation);
  EXPECT_EQ(LevelEvents(), (std::vector<std::string>{"start 1"}));

  GetBoard().GameState = Board::GameStates::Gameplay;
  flow_->Restart();
  EXPECT_EQ(LevelEvents(), (std::vector<std::string>{"start 1", "finish 1 restart"}));
  EXPECT_EQ(GetBoard().GetLevelDataP(), level);
  EXPECT_EQ(&GetBoard().GetBoardMap(), &level->GetBoardMap());
  EXPECT_EQ(GetBoard().GetBoardMap().GetCode(0, 0), code);
  EXPECT_EQ(GetBoard().GameState, Board::GameStates::Gameplay);
  EXPECT_FALSE(OnDisk(GameEvents::kRecordFile));  // a restart is not a new start
}

TEST_F(FlowTest, ACheatStartStoresNoProgressAndLeavesTutorialsOn) {
  Content({{{0}, {1}}, {{2}, {3, true}, {3}}});
  Launch();
  const std::string before = log_;
  flow_->SetStartType(StartType::CheatsFrom);
  flow_->LoadFromeCheat("Level", 3);
  Settle();
  EXPECT_EQ(Playing(), 3);
  EXPECT_EQ(flow_->GetId(), 1);
  EXPECT_EQ(flow_->GetCurrentStepId(), 1);  // the level's first step
  for (const char* line : {"0 <= N 0 ||| Num = 2", "1 <= N 1 ||| Num = 3", "Level ID = 3", "_currentStepID ID = 1"})
    EXPECT_TRUE(Said(line, before.size())) << line;
  GetBoard().ClearBoard();
  flow_->WinTutorStep();
  flow_->WinGame();  // the last step of the last group
  EXPECT_FALSE(OnDisk(GameEntryPoint::HEADLEVELDATA));
  EXPECT_FALSE(OnDisk(GameEntryPoint::UIPROGRESSDATA));
  EXPECT_EQ(Prefs::App().GetInt("TI"), 0);
  EXPECT_EQ(flow_->GetHeadLevelDatas().CurrentLevelNum, 0);
}

// "skip" is reported against the skipped level, before the next one starts,
// so the next level's unfinished-level record stays on disk.
TEST_F(FlowTest, ASkipIsReportedForTheSkippedLevelBeforeTheNextStarts) {
  Content({{{0}, {1}}, {{2}}});
  Launch();
  Gui().GetWinView().SetStarsCount(3);  // what an earlier win left there
  Gui().GetLevelView().Skip();          // the picture completes itself, then the flow moves on
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(Playing(), 1);
  EXPECT_EQ(LevelEvents(), (std::vector<std::string>{"start 1", "finish 1 skip", "start 2"}));
  ASSERT_TRUE(OnDisk(GameEvents::kRecordFile));
  EXPECT_EQ(Save<FinishLevelData>::LoadGame(FinishLevelData{}, GameEvents::kRecordFile).LevelNumber, 2);
  const HeadLevelDatas stored = ProgressOnDisk();
  EXPECT_EQ(stored.CurrentSimpleLevel, 1);
  const SimpleLevelData& skipped = stored.GetHeadLevelDatas()[0].GetSimpleLevelDatas()[0];
  EXPECT_TRUE(skipped.IsComplete());
  EXPECT_EQ(skipped.GetCountStar(), 0);  // skipping earns no stars

  // Past the group the next group loads from the stored progress.
  GetBoard().ClearBoard();
  flow_->SkipLevelView();
  Settle();
  EXPECT_EQ(Playing(), 2);
  EXPECT_EQ(LevelEvents(), (std::vector<std::string>{"start 1", "finish 1 skip", "start 2", "finish 2 skip", "start 3"}));
}

// Past the last picture (and its finale) the gallery shows them all, and the
// play button and the level map replay levels without moving the player back.
TEST_F(FlowTest, AfterTheLastGroupTheGalleryOpensAndLevelsAreReplayed) {
  Content(kTwoGroups);
  StoredProgress(1, 1, 3);
  Launch();
  Play(*flow_);
  Settle();
  ASSERT_EQ(Playing(), 3);
  flow_->WinGame();
  EXPECT_EQ(Prefs::App().GetInt("TI"), 1);
  EXPECT_TRUE(flow_->IsContentFinished());
  flow_->NextLevel();
  Settle();
  ASSERT_EQ(View(), "finale");
  Gui().GetFinaleView()->GetGalleryButton().Click();
  Settle();
  EXPECT_EQ(View(), "gallery");
  EXPECT_FALSE(Loading());
  EXPECT_FALSE(GameViewOn());
  EXPECT_EQ(Playing(), -1);

  const struct {
    int id, level;   // what the button asks for
    int playing;
  } asks[] = {{2, 0, 0}, {1, 0, 2}, {0, 1, 1}, {-1, 0, 0}};
  for (const auto& a : asks) {
    flow_->LoadLevel("LevelDataL", a.id, false, a.level);
    Settle();
    EXPECT_EQ(Playing(), a.playing) << "asked for group " << a.id << " level " << a.level;
  }
  flow_->WinGame();
  const HeadLevelDatas stored = ProgressOnDisk();
  EXPECT_EQ(std::vector<int>({stored.CurrentHeadLevel, stored.CurrentSimpleLevel, stored.CurrentLevelNum}),
            std::vector<int>({2, 0, 5}));
  EXPECT_TRUE(stored.GetHeadLevelDatas().back().GetSimpleLevelDatas()[0].IsComplete());
  flow_->NextLevel();  // replays go on through the groups
  Settle();
  EXPECT_EQ(Playing(), 1);

  Relaunch();
  EXPECT_EQ(View(), "gallery");
}

TEST_F(FlowTest, AFailedLoadGoesBackToTheGallery) {
  Content(kTwoGroups);
  std::filesystem::remove_all(dir_ / "assets" / "LevelDataL1");
  StoredProgress(1, 0, 3);
  Launch();
  size_t from = log_.size();
  Play(*flow_);
  Settle();
  EXPECT_TRUE(Said("cannot load LevelDataL1", from));
  EXPECT_EQ(View(), "gallery");
  EXPECT_FALSE(Loading());
  EXPECT_EQ(Playing(), -1);

  from = log_.size();
  flow_->SetStartType(StartType::CheatsFrom);
  Gui().OpenLoadingView();  // as the cheat panel does
  flow_->LoadFromeCheat("Level", 9);
  Settle();
  EXPECT_TRUE(Said("cannot load Level9", from));
  EXPECT_EQ(View(), "gallery");
  EXPECT_FALSE(Loading());
}

TEST_F(FlowTest, BackClearsTheBoardForTheGallery) {
  Content(kTwoGroups);
  Launch();
  ASSERT_EQ(Playing(), 0);
  flow_->Back();
  EXPECT_EQ(View(), "gallery");
  EXPECT_EQ(GetBoard().GameState, Board::GameStates::FinishLevel);
  Frame();
  EXPECT_TRUE(GetBoard().GetCellsAnchor().GetChildren().empty());
}

TEST_F(FlowTest, AButtonLoadStartsTheFirstStepOfTheLevelAskedFor) {
  Content({{{0}}, {{1}, {2, true}, {2}, {3}}});
  Launch();
  const struct {
    int levelIndex, step;
  } asks[] = {{1, 1}, {2, 3}, {7, 3}};
  for (const auto& a : asks) {
    flow_->LoadFromeButton("LevelDataL", 1, a.levelIndex);
    Settle();
    EXPECT_EQ(flow_->GetId(), 1);
    EXPECT_EQ(flow_->GetCurrentStepId(), a.step) << "level index " << a.levelIndex;
  }
}

// The buttons of the level, win and lose views reach the flow.
TEST_F(FlowTest, TheViewsButtonsDriveTheFlow) {
  Content({{{0}, {1}, {2}}});
  Launch();
  Gui().GetLevelView().Restart();
  EXPECT_EQ(LevelEvents().back(), "finish 1 restart");
  EXPECT_EQ(Playing(), 0);

  flow_->LoseGame(LoseType::LimitMoves);
  Gui().GetLoseView().AddMovesClick();  // ads are off: the moves come at once
  EXPECT_EQ(LevelEvents().back(), "finish 1 continue_restart");
  EXPECT_EQ(View(), "level");
  flow_->LoseGame(LoseType::LimitMoves);
  Gui().GetLoseView().RestartClick();
  EXPECT_EQ(Prefs::App().GetInt("LevelDataL0"), 2);
  EXPECT_EQ(LevelEvents().back(), "start 1");
  EXPECT_TRUE(GameViewOn());

  GetBoard().Clear();
  flow_->WinGame();
  Gui().GetWinView().CompleteClick();
  EXPECT_EQ(Playing(), 1);
  GetBoard().Clear();
  flow_->WinGame();
  Gui().GetWinView().RestartClick();
  EXPECT_EQ(Playing(), 1);
  Gui().GetLevelView().Back();  // the pause, whose leave asks first
  EXPECT_EQ(View(), "level");
  ASSERT_TRUE(Gui().GetPausePanel().IsOpen());
  Gui().GetPausePanel().GetLeaveButton().Click();
  Gui().GetPausePanel().GetConfirmLeaveButton().Click();
  EXPECT_EQ(View(), "gallery");
  EXPECT_EQ(Playing(), -1);
}

TEST_F(FlowTest, ABoardDrawnWithoutAChainIsDealtAgainBeforeThePlayerSeesIt) {
  // Red and blue in a chequer: no two neighbours share a colour.
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  auto level = Level(0, {{0, 1, 0}, {1, 0, 1}, {0, 1, 0}}, {Ordinary(red, 2), Ordinary(blue, 2)});
  AssetIO::WriteHeadLevelData(dir_ / "assets", Group(0, {level}));
  HeadLevelNumerationDataP map;
  map.LevelNumsDatas.emplace_back();
  AssetIO::WriteLevelMap(dir_ / "assets", map);
  Launch();
  for (const char* when : {"at the start", "after a restart"}) {
    SCOPED_TRACE(when);
    ASSERT_EQ(Playing(), 0);
    EXPECT_TRUE(GetBoard().IsMovesAvailable());
    int reds = 0, blues = 0;
    for (int x = 0; x < 3; ++x)
      for (int y = 0; y < 3; ++y) {
        const Cell* c = GetBoard().GetCell(x, y);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->GetNode().GetWorldPosition(), GetBoard().GetCellsPositonsMap()(y, x));
        reds += c->GetColor().Same(red);
        blues += c->GetColor().Same(blue);
      }
    EXPECT_EQ(reds, 5);
    EXPECT_EQ(blues, 4);
    flow_->Restart();
    Settle();
  }
}

TEST_F(FlowTest, ALevelLeftFromThePauseEndsItsRecordAndIsNotReportedClosedLater) {
  Content({{{0}, {1}}});
  Launch();
  ASSERT_EQ(Playing(), 0);
  ASSERT_TRUE(OnDisk(GameEvents::kRecordFile));
  Input::FeedKey(KeyEscape);
  Frame();
  PausePanel& pause = Gui().GetPausePanel();
  ASSERT_TRUE(pause.IsOpen());
  pause.GetLeaveButton().Click();
  EXPECT_TRUE(pause.IsAsking());
  EXPECT_EQ(Playing(), 0) << "leaving asks first";
  pause.GetConfirmLeaveButton().Click();
  EXPECT_EQ(View(), "gallery");
  EXPECT_EQ(LevelEvents(), (std::vector<std::string>{"start 1", "finish 1 leave"}));
  EXPECT_FALSE(OnDisk(GameEvents::kRecordFile));
  EXPECT_FALSE(EventManager::Instanse->GetGameEvents().IsLevelRunning());
  Relaunch();
  EXPECT_EQ(LevelEvents(), (std::vector<std::string>{"start 1", "finish 1 leave", "start 1"}));
}

// The last level's first win ends on every finished picture together, once:
// by Next or by Home, and even after a player left at that win view; replays
// of the last level go straight back to the gallery.
TEST_F(FlowTest, TheLastPictureEndsOnTheFinaleOnceThenTheGallery) {
  Content(kTwoGroups);
  StoredProgress(1, 1, 3);
  Launch();
  Play(*flow_);
  Settle();
  flow_->WinGame();
  Relaunch();  // the player left at the win view without going on
  EXPECT_EQ(View(), "gallery");
  ScreenBuffer& shots = ScreenComponent::Instance->GetScreenBuffer();
  for (int group : {1, 0, 7})  // 7: no such group, not on the wall
    shots.AddSprite(group, std::make_shared<Sprite>());
  flow_->LoadLevel("LevelDataL", 1, false, 1);
  Settle();
  ASSERT_EQ(Playing(), 3);
  flow_->WinGame();
  ASSERT_TRUE(flow_->IsFinaleDue());
  Gui().GetWinView().GetHomeButton().Click();
  Settle();
  ASSERT_EQ(View(), "finale");
  EXPECT_FALSE(GameViewOn());
  FinaleView& finale = *Gui().GetFinaleView();
  ASSERT_EQ(finale.GetPictureCount(), 2);
  EXPECT_EQ(GameScene::Finale(), "pictures=2 shown=1");  // they pop in one by one
  finale.GetWall().Click();
  EXPECT_EQ(GameScene::Finale(), "pictures=2 shown=2");
  finale.GetGalleryButton().Click();
  Settle();
  EXPECT_EQ(View(), "gallery");
  EXPECT_EQ(GameScene::Finale(), "-");

  for (bool next : {true, false}) {
    flow_->LoadLevel("LevelDataL", 1, false, 1);
    Settle();
    ASSERT_EQ(Playing(), 3);
    flow_->WinGame();
    EXPECT_FALSE(flow_->IsFinaleDue());
    if (next) flow_->NextLevel();
    else Gui().GetWinView().GetHomeButton().Click();
    Settle();
    EXPECT_EQ(View(), "gallery") << (next ? "next" : "home");
    EXPECT_FALSE(GameViewOn());
    if (HasFatalFailure()) return;
    Relaunch();
  }
}
