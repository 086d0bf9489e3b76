// Scripted tutorial steps on boards from text, played through fed pointer
// events with the real release, refill and picture.
#include <unistd.h>

#include <filesystem>

#include "../release/ReleaseFixture.h"
#include "engine/LineRenderer.h"
#include "engine/Store.h"
#include "engine/ui/Text.h"
#include "board/BoostBase.h"
#include "board/BoostFactory.h"
#include "board/PointsCalculator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "flow/CourotineManager.h"
#include "tutorial/LessonFocus.h"
#include "tutorial/TutorLine.h"
#include "ui/BoostBaseUI.h"
#include "ui/BoostFactoryUI.h"
#include "ui/GUIIniter.h"

using namespace hl;
using namespace hl::test;

namespace {

using Path = std::vector<GridPos>;

// Counts the hand-over of a finished stage apart from the ordinary wins that WinCountFlow counts,
// so a test can tell which of the two ways a level ended.
struct TutorFlow : WinCountFlow {
  int tutorSteps = 0;
  void WinTutorStep() override { ++tutorSteps; }
};

// Builds one step whose paths, captions and loop flags share an index. Captions are numbered from
// 1, "chain 1", "chain 2", and the tests read them to learn which chain is current. The square
// list may be shorter than the paths: chains past its end are no loops.
LearningHardMoveStepData Chains(std::vector<Path> paths, bool blockSpawn = true, std::vector<bool> square = {}) {
  LearningHardMoveStepData d;
  for (size_t i = 0; i < paths.size(); ++i) {
    PathsData p;
    for (GridPos g : paths[i]) p.Paths.emplace_back(g.x, g.y);
    d._pathsDatas.push_back(p);
    d._description.push_back("chain " + std::to_string(i + 1));
    d._isSquare.push_back(i < square.size() && square[i]);
  }
  d._hideGameUIElements = true;
  d._blockSpawn = blockSpawn;
  return d;
}

// Every tutorial made here is marked as a separate level, that is, a stage.
std::shared_ptr<TutorialData> Steps(std::vector<TutorialStepData> steps) {
  auto t = std::make_shared<TutorialData>();
  t->_tutorialSteps = std::move(steps);
  t->_separateLevel = true;
  return t;
}

// Plays a scripted tutorial on a real board. A test sets tutorial first and then calls Play, since
// the level picks up its steps when it starts. From then on it feeds input, lets the board settle
// and reads caption, line and dots.
class TutorialSteps : public ReleaseFixture {
 protected:
  // The base class goes first, because the lines after it use the scene and the level view. The
  // flow is passed as a pointer to a member of the fixture, so it stays valid for the whole test
  // body.
  void SetUp() override {
    ReleaseFixture::SetUp();
    scene.Root().CreateChild("Routines").AddComponent<CourotineManager>();
    GUIIniter::Views v;
    v.levelView = levelView;
    scene.Root().CreateChild("Screens").AddComponent<GUIIniter>(v);
    Picture().SetFlow(&tutorFlow);
  }

  // The level screen's upper caption, empty while it is hidden.
  std::string Caption() const {
    const ui::Text& text = levelView->GetTopTutorText();
    return text.GetNode().GetParent()->IsActiveSelf() ? text.GetText() : "";
  }
  TutorLine& Line() const { return board->GetTutorLine(); }
  // An inactive line does not count as tracing, whatever path it still holds.
  bool Tracing(const Path& path) const { return Line().IsActive() && Line().GetCurrentPath() == path; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // A press and a lift on a boost button, as a finger would.
  void TapBoost(BoostType type) {
    // The button's place is read from its screen rectangle at the time of the tap. Press and lift
    // are fed in separate frames, so the game sees the button held before it is let go.
    const Rect r = ui::RectTransform::Of(levelView->GetBoostFactoryUI().GetBoosUI(type)->GetButton().GetNode()).GetScreenRect();
    const Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    Input::FeedPointerDown(centre);
    Frame();
    Input::FeedPointerUp(centre);
    Frame();
  }
  void TapCell(int x, int y) {
    Press(x, y);
    Lift();
  }
  Rect CaptionRect() const { return ui::RectTransform::Of(*levelView->GetTopTutorText().GetNode().GetParent()).GetScreenRect(); }
  // The screen rows a cell's dot takes.
  std::pair<float, float> RowOf(GridPos p) const {
    // The position map is indexed row first, so y comes before x here, unlike in GridPos. The pair
    // returned is the lower edge, then the upper one, as screen y grows upwards.
    const Vec3 c = board->GetCellsPositonsMap()(p.y, p.x);
    return {camera->WorldToScreenPoint({c.x, c.y - board->GetOffset(), 0}).y,
            camera->WorldToScreenPoint({c.x, c.y + board->GetOffset(), 0}).y};
  }

  TutorFlow tutorFlow;
};

// The rows of text run from the top down while y counts from the bottom up: kRows[0] is y = 2. So
// kTop covers the three reds, kMiddle the greens and kBottom the blues, and column 3 belongs to no
// chain.
const Path kTop{{0, 2}, {1, 2}, {2, 2}}, kMiddle{{0, 1}, {1, 1}, {2, 1}}, kBottom{{0, 0}, {1, 0}, {2, 0}};
const std::vector<std::string> kRows{"R R R G", "G G G B", "B B B Y"};

TEST_F(TutorialSteps, ThreeChainsAdvanceOnEachValidReleaseAndTheLastEndsTheStep) {
  tutorial = Steps({Chains({kTop, kMiddle, kBottom}), TutorialCompleteStepData{}});
  Play(kRows);
  const Path chains[] = {kTop, kMiddle, kBottom};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Tracing(chains[i]));
    EXPECT_EQ(Caption(), "chain " + std::to_string(i + 1));
    EXPECT_TRUE(Picture().OnCompleteAllPaint == nullptr) << "the complete step waits its turn";
    Swipe(chains[i]);
    // The next chain is shown only after the release has played out, so the loop must settle
    // before it looks again.
    ASSERT_TRUE(Settle());
  }
  // Released places stay empty while the step holds spawning; after it, the
  // caption and the line are gone and the complete step listens.
  EXPECT_EQ(Snapshot(), (std::vector<std::string>{"...G", "...B", "...Y"}));
  EXPECT_EQ(Caption(), "");
  EXPECT_FALSE(Line().IsActive());
  EXPECT_FALSE(Line().GetHand().IsActiveSelf());
  EXPECT_FALSE(board->BlockSpawn);
  EXPECT_TRUE(Picture().OnCompleteAllPaint != nullptr);
}

// The first wrong case is a proper chain of three reds that would be released in an ordinary
// level; it is refused just because the lesson asks for another.
TEST_F(TutorialSteps, OnlyThePrescribedChainIsReleasedAndAWrongOneShowsTheLineAgain) {
  tutorial = Steps({Chains({kMiddle, kBottom})});
  Play(kRows);
  ASSERT_TRUE(Tracing(kMiddle));
  struct Case {
    const char* what;
    Path drawn;
  } wrong[] = {
      {"another chain", kTop},
      {"part of the chain", {{0, 1}, {1, 1}}},
      {"one dot of it", {{1, 1}}},
  };
  for (const Case& c : wrong) {
    SCOPED_TRACE(c.what);
    Press(c.drawn[0].x, c.drawn[0].y);
    EXPECT_FALSE(Line().IsActive()) << "a touch stops the line";
    // Starts at 1 because the press already took the first place. For the single dot the loop does
    // nothing and the lift follows at once.
    for (size_t i = 1; i < c.drawn.size(); ++i) MoveTo(c.drawn[i].x, c.drawn[i].y);
    Lift();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Snapshot(), (std::vector<std::string>{"RRRG", "GGGB", "BBBY"})) << "nothing was released";
    EXPECT_TRUE(Tracing(kMiddle)) << "the same chain is shown again";
    EXPECT_EQ(Caption(), "chain 1");
  }
  Swipe(kMiddle);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(Tracing(kBottom));
}

TEST_F(TutorialSteps, ADragThatDoesNotFollowTheLessonCostsNoMoveAndNoPoints) {
  tutorial = Steps({Chains({kMiddle, kBottom})});
  Play(kRows, 10);
  // Taken after Play, so it is the level's own starting score that the wrong drags must leave
  // alone.
  const int points = PointsCalculator::Instance->GetPoints();
  const Path wrong[] = {kTop, {{0, 1}, {1, 1}}, {{1, 1}}, {{2, 2}}};
  for (const Path& drawn : wrong) {
    Swipe(drawn);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Picture().GetRemainingMoves(), 10) << drawn.size() << " places drawn";
    EXPECT_EQ(PointsCalculator::Instance->GetPoints(), points) << drawn.size() << " places drawn";
  }
  Swipe(kMiddle);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Picture().GetRemainingMoves(), 9) << "the lesson's own chain is a move";
  EXPECT_GT(PointsCalculator::Instance->GetPoints(), points);
}

TEST_F(TutorialSteps, ALessonDimsAllButItsCellsAndCaptionsBesideItsFocus) {
  // Bottom row first, then the middle one, so that the advance to the second chain changes which
  // cells are lit.
  LearningHardMoveStepData learn = Chains({kBottom, kMiddle});
  learn._hideGameUIElements = false;
  // One entry for two chains: a focus list shorter than the paths leaves the later chains without
  // a focus.
  learn._focus = {GridPos{3, 1}};  // the second chain has none
  tutorial = Steps({learn});
  Play(kRows);
  const LessonFocus& lesson = LessonFocus::Of(*board);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) {
      // Lit are the chain's cells, x 0 to 2 in row 0, and the focus (3, 1). That makes 4 of the 12
      // cells; the other 8 must be dimmed, (3, 0) among them although it lies in the chain's row.
      const bool lit = y == 0 ? x < 3 : (x == 3 && y == 1);
      EXPECT_EQ(lesson.IsDimmed({x, y}), !lit) << x << "," << y;
    }
  EXPECT_EQ(lesson.GetFocus(), (std::optional<GridPos>{{3, 1}}));
  // Clear of the chain, the focus and the hand, which points down onto a
  // bottom row from above; nearest the focus.
  EXPECT_TRUE(Line().IsHandTurned());
  const Rect card = CaptionRect();
  for (GridPos p : {GridPos{0, 0}, GridPos{3, 1}}) {
    const auto [lo, hi] = RowOf(p);
    // Two spans overlap when each begins before the other ends. Edges that merely touch do not
    // count as covering.
    EXPECT_FALSE(card.y < hi && lo < card.y + card.h) << "covers " << p.x << "," << p.y;
  }
  // The loop above rules out any overlap with row 1, so a card that starts no lower than that row
  // must lie above its dots. With the next check, that leaves the space up to the upper edge of
  // row 2.
  EXPECT_GE(card.y, RowOf({0, 1}).first);
  EXPECT_LE(card.y + card.h, RowOf({0, 2}).second) << "inside the board";
  Swipe(kBottom);
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(lesson.GetFocus());
  EXPECT_TRUE(lesson.IsDimmed({0, 0}));
  EXPECT_FALSE(lesson.IsDimmed({0, 1}));
  Swipe(kMiddle);
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(lesson.IsShown()) << "the veil lifts with the lesson";
  EXPECT_EQ(Caption(), "");
}

TEST_F(TutorialSteps, ABoostLessonArmsOnlyItsBoostAndFiresItOnlyAtItsCell) {
  // The process id keeps test runs at the same time from sharing one stored boost count.
  const std::filesystem::path data = std::filesystem::temp_directory_path() / ("hl_boost_lesson_" + std::to_string(::getpid()));
  Store::SetAppRoot(data);
  TutorialBoostStepData boost{BoostType::RemoveOneDot, {1, 1}, "Tap the hammer, then the dot"};
  // The chain step after the boost is there to be noticed: its caption "chain 1" tells that the
  // boost step has ended.
  tutorial = Steps({boost, Chains({kTop}, false)});
  levelView->GetNode().SetActive(true);  // its boost buttons take taps
  Play(kRows, 10);
  BoostFactory& boosts = board->GetBoostFactory();
  const int stock = boosts.GetBoost(BoostType::RemoveOneDot).GetBoostCount();
  const int points = PointsCalculator::Instance->GetPoints();
  EXPECT_EQ(Caption(), "Tap the hammer, then the dot");
  EXPECT_TRUE(LessonFocus::Of(*board).IsDimmed({0, 1}));
  EXPECT_FALSE(LessonFocus::Of(*board).IsDimmed({1, 1}));
  ASSERT_TRUE(Line().GetTapPoint()) << "the hand taps";
  // Copied out of the optional, because the hand moves later and the old point is compared with
  // the new one.
  const Vec3 onButton = *Line().GetTapPoint();
  // Cell (0, 0) is in the bottom row, so a lower y means below the board.
  EXPECT_LT(onButton.y, board->GetCellsPositonsMap()(0, 0).y) << "at the button under the board";

  TapBoost(BoostType::MixDots);
  // An active fuse means the boost is not armed; the check for the hammer further down reads the
  // other way round for the same reason.
  EXPECT_TRUE(boosts.GetBoost(BoostType::MixDots).IsFuseActive()) << "another boost does not arm";
  Swipe(kMiddle);
  Frames(60);
  EXPECT_EQ(Snapshot(), (std::vector<std::string>{"RRRG", "GGGB", "BBBY"})) << "no chain in a boost lesson";
  EXPECT_EQ(Picture().GetRemainingMoves(), 10);

  TapBoost(BoostType::RemoveOneDot);
  ASSERT_FALSE(boosts.GetBoost(BoostType::RemoveOneDot).IsFuseActive());
  // Gives the hand a frame to move from the button to the cell.
  Frame();
  ASSERT_TRUE(Line().GetTapPoint());
  EXPECT_NE(*Line().GetTapPoint(), onButton) << "the hand moves to the cell";
  // A dot beside the lesson's cell (1, 1), in the same row. Snapshot()[1] is that row, y = 1, and
  // must still hold its three greens.
  TapCell(0, 1);
  Frames(30);
  EXPECT_EQ(Snapshot()[1], "GGGB") << "the boost fires at the lesson's cell only";
  TapCell(1, 1);
  // Waits for the next step's caption, but for 600 frames at most, so a step that does not end
  // fails the check below instead of hanging the test.
  for (int i = 0; i < 600 && Caption() != "chain 1"; ++i) Frame();
  EXPECT_EQ(Caption(), "chain 1") << "the next step begins once the boost's move is over";
  EXPECT_EQ(boosts.GetBoost(BoostType::RemoveOneDot).GetBoostCount(), stock) << "the lesson's boost is free";
  EXPECT_EQ(Picture().GetRemainingMoves(), 10) << "a boost is no move";
  EXPECT_GE(PointsCalculator::Instance->GetPoints(), points);
  // Store is taken off the temporary folder before the folder is deleted.
  Store::SetAppRoot({});
  std::filesystem::remove_all(data);
}

// Here the wrong drags contain the prescribed chain or would take it along, so checking that its
// dots are among those released would not be enough: the released set must match it exactly.
TEST_F(TutorialSteps, AChainThatTakesMoreThanThePrescribedOneIsRefused) {
  tutorial = Steps({Chains({kMiddle, kBottom})});
  // Five greens join up: two in the top row and the three of kMiddle. The first drag takes four of
  // them. The second closes a square over four, and a closed loop takes the whole colour, all
  // five, kMiddle included.
  const std::vector<std::string> rows{"G G Y", "G G G", "B B B"};
  Play(rows);
  ASSERT_TRUE(Tracing(kMiddle));
  struct Case {
    const char* what;
    Path drawn;
  } wrong[] = {
      {"the chain and one dot more", {{0, 2}, {0, 1}, {1, 1}, {2, 1}}},
      {"a loop over part of it, which would take the whole colour", {{0, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 1}}},
  };
  for (const Case& c : wrong) {
    SCOPED_TRACE(c.what);
    Press(c.drawn[0].x, c.drawn[0].y);
    for (size_t i = 1; i < c.drawn.size(); ++i) MoveTo(c.drawn[i].x, c.drawn[i].y);
    Lift();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Snapshot(), (std::vector<std::string>{"GGY", "GGG", "BBB"})) << "nothing was released";
    EXPECT_TRUE(Tracing(kMiddle));
  }
  Swipe(kMiddle);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(Tracing(kBottom));
}

TEST_F(TutorialSteps, BlockingSpawnKeepsReleasedPlacesEmptyOnlyForItsStep) {
  // Spawning is free in the first round and blocked in the second. The order matters to the swipe
  // after the loop, which needs the gaps that the blocked round leaves behind.
  for (bool block : {false, true}) {
    SCOPED_TRACE(block ? "blocked" : "free");
    // Clears what the round before left, so each round starts its tutorial on a new board.
    board->ClearBoard();
    Frame();
    tutorial = Steps({Chains({kMiddle, kBottom}, block)});
    Play(kRows);
    EXPECT_EQ(board->BlockSpawn, block);
    Swipe(kMiddle);
    ASSERT_TRUE(Settle());
    // The red dots above fell into the released places either way.
    EXPECT_EQ(Snapshot()[1], "RRRB");
    // Three greens go and the three reds drop into their places, so a blocked board has its 3 gaps
    // in the top row. The second chain adds 3 more, which gives the 6 below.
    EXPECT_EQ(Count('.'), block ? 3 : 0);
    Swipe(kBottom);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(board->BlockSpawn);
    EXPECT_EQ(Count('.'), block ? 6 : 0);
  }
  // After the step new dots come in again.
  Swipe({{0, 0}, {1, 0}, {2, 0}});
  // After the blocked round, columns 0 to 2 hold one red each, now in the bottom row. Releasing
  // them empties nine cells, and all nine must be filled.
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Count('.'), 0);
}

TEST_F(TutorialSteps, ACompletedStageIsShotAndHandsOnWithoutTheWinView) {
  tutorial = Steps({Chains({kTop}), TutorialCompleteStepData{true}});
  // Three reds are the whole goal, so the single chain kTop completes the picture and sets off the
  // complete step. The true given to that step is its flag to clear the board.
  Play(kRows, 20, {{'R', 3}, {'G', 0}, {'B', 0}, {'Y', 0}, {'P', 0}, {'A', 0}});
  Swipe(kTop);
  for (int i = 0; i < 300 && tutorFlow.tutorSteps == 0; ++i) Frame();
  EXPECT_EQ(tutorFlow.tutorSteps, 1);
  EXPECT_EQ(tutorFlow.wins, 0);
  EXPECT_FALSE(winView->GetNode().IsActiveSelf());
  EXPECT_EQ(board->GameState, Board::GameStates::FinishLevel) << "the stage's board is cleared";
  EXPECT_FALSE(board->GetBoardInputSystem().IsGameInputActive());
  // Runs on well past the hand-over, so a second call or a late win would show up in the counts.
  Frames(120);
  EXPECT_EQ(tutorFlow.tutorSteps, 1) << "handed on once";
  EXPECT_EQ(tutorFlow.wins, 0);
}

TEST_F(TutorialSteps, TheSpawnStepReleasesItsDotOneSecondAfterEntryWithoutATouch) {
  TutorialNextSpawnStepData spawn;
  spawn._notEmptyPos = {{1, 0}};
  spawn._description = "new dots";
  tutorial = Steps({spawn, Chains({kTop}, false)});
  Play(kRows);
  EXPECT_EQ(Caption(), "new dots");
  // A handle on the dot, not on the place: it turns false once the dot is released, even though
  // another dot then falls into (1, 0).
  const CellRef dot = board->GetCell(1, 0);
  // The number of frames in one second, rounded so that a step length that is not exact in
  // floating point still gives a whole count.
  const int second = int(std::lround(1 / kDt));
  for (int f = 1; f <= second; ++f) {
    // Something else giving the board back changes nothing: the step holds it.
    if (f == 30) board->GetBoardInputSystem().ActiveGameInputSystem(true);
    // Pressed one frame after the board's input was switched on from outside, when a step that did
    // not keep hold of it would let a chain begin.
    if (f == 31) Input::FeedPointerDown(ScreenOf(0, 0));
    // Checked before this round's Frame, which is the one that completes the second and releases
    // the dot.
    if (f == second) {
      EXPECT_TRUE(dot) << "still there a frame before the second is over";
      Input::FeedPointerUp(ScreenOf(0, 0));
    }
    Frame();
    if (f == 31) {
      EXPECT_FALSE(board->GetBoardInputSystem().IsAttached()) << "the press started no chain";
    }
  }
  EXPECT_FALSE(dot) << "released when the second is over";
  EXPECT_TRUE(board->BlockSpawn);
  EXPECT_EQ(Caption(), "chain 1") << "the next step has begun";
  // From the top, column 1 read R, G, B. Without its B the other two drop by one and a new G comes
  // in above: G, R, G.
  ASSERT_TRUE(Settle());
  // The column fell by one and the new dot has the level's second colour.
  EXPECT_EQ(Snapshot(), (std::vector<std::string>{"RGRG", "GRGB", "BGBY"}));
}

TEST_F(TutorialSteps, TearingATutorialLevelDownLeavesTheNextLevelFree) {
  tutorial = Steps({Chains({kTop, kMiddle}), TutorialCompleteStepData{false}});
  Play(kRows);
  ASSERT_TRUE(Tracing(kTop));
  // Torn down while the first chain is still being shown, so the step has to let go of the line
  // and the board without having ended.
  board->ClearBoard();
  Frame();
  EXPECT_FALSE(Line().IsActive());
  tutorial = nullptr;
  // The goals fit the two swipes: three greens first, then the three reds that fell into the
  // middle row. The second swipe therefore wins the level.
  Play(kRows, 20, {{'R', 3}, {'G', 3}, {'B', 0}, {'Y', 0}, {'P', 0}, {'A', 0}});
  EXPECT_EQ(Caption(), "");
  Swipe(kMiddle);  // not the chain the old tutorial prescribed
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Count('.'), 0) << "released, and new dots came in";
  EXPECT_FALSE(Line().IsActive()) << "the old step no longer answers releases";
  ASSERT_EQ(Snapshot()[1], "RRRB");
  Swipe(kMiddle);
  // Allows up to 3600 frames for the win and stops as soon as it is counted.
  for (int i = 0; i < 60 * 60 && tutorFlow.wins == 0; ++i) Frame();
  EXPECT_EQ(tutorFlow.wins, 1) << "the win view is back";
  EXPECT_EQ(tutorFlow.tutorSteps, 0);
}

}  // namespace
