// A new player's first level in the real game, headless: the tutorial stage
// is played by watching the hand and drawing where it went, nothing else.
// The frames of each step are written to $HUELOOP_SHOTS when it names a folder.
#include <unistd.h>

#include <filesystem>
#include <set>
#include <variant>

#include "../ui/ScreensFixture.h"
#include "app/GameScene.h"
#include "engine/Store.h"
#include "engine/ui/Text.h"
#include "flow/GameEntryPoint.h"
#include "records/AssetIO.h"
#include "board/BoostBase.h"
#include "board/BoostFactory.h"
#include "tutorial/TutorLine.h"
#include "ui/TaskView.h"

namespace hl::test {
namespace {

using Path = std::vector<GridPos>;

class FirstLevelTutorial : public HeadlessGame {
 protected:
  void SetUp() override {
    data = std::filesystem::temp_directory_path() / ("hl_first_tutorial_" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    Store::SetAppRoot(data);
    StartLoop(1080, 1920);
    flow = &GameScene::Build(scene.Root(), HUELOOP_ASSETS_DIR, false);
    flow->Start();
    for (int i = 0; i < 60 && (flow->IsLoading() || i < 3); ++i) Frames(1);
  }
  void TearDown() override {
    HeadlessGame::TearDown();
    Store::SetAppRoot({});
    std::filesystem::remove_all(data);
  }

  Board& TheBoard() const { return flow->GetBoard(); }
  const Node& Hand() const { return TheBoard().GetTutorLine().GetHand(); }
  std::string Caption() const {
    const ui::Text& text = GUIIniter::Instance->GetLevelView().GetTopTutorText();
    return text.GetNode().GetParent()->IsActiveSelf() ? text.GetText() : "";
  }
  // Keeps the frames going and notes every new caption on the way; the
  // game's own spawn is shot just before it drops its new dots.
  void Watch(int frames) {
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      ++sinceCaption;
      if (const std::string c = Caption(); !c.empty() && (captions.empty() || captions.back() != c)) {
        captions.push_back(c);
        sinceCaption = 0;
      }
      if (spawnCaptions.count(Caption()) && sinceCaption == 50) Shot(prefix + std::to_string(++shots) + "_spawn");
    }
  }
  // Waits for the hand to start a round, then notes the places it passes
  // until it hides again.
  Path FollowTheHand() {
    for (int i = 0; i < 600 && Hand().IsActiveSelf(); ++i) Watch(1);
    for (int i = 0; i < 600 && !Hand().IsActiveSelf(); ++i) Watch(1);
    Path seen;
    for (int i = 0; i < 1200 && Hand().IsActiveSelf(); ++i) {
      if (const Cell* c = TheBoard().GetBoardInputSystem().GetCellAt(Hand().GetWorldPosition()))
        if (seen.empty() || seen.back() != c->GetMapPos()) seen.push_back(c->GetMapPos());
      Watch(1);
      if (i == 100) Shot(prefix + std::to_string(++shots) + "_" + std::to_string(seen.size()));
    }
    return seen;
  }
  Vec2 ScreenOfWorld(Vec3 w) const {
    const Vec3 s = Camera::Main()->WorldToScreenPoint(w);
    return {s.x, s.y};
  }
  // Taps where the hand taps: the boost's button until it arms, then the
  // lesson's cell, which must be the one the step names.
  void FollowTheTaps(const TutorialBoostStepData& lesson) {
    const TutorLine& line = TheBoard().GetTutorLine();
    const BoostBase& boost = TheBoard().GetBoostFactory().GetBoost(lesson._boostType);
    for (int i = 0; i < 600 && !line.GetTapPoint(); ++i) Watch(1);
    ASSERT_TRUE(line.GetTapPoint()) << "the hand taps the boost's button";
    const Vec3 onButton = *line.GetTapPoint();
    EXPECT_FALSE(TheBoard().GetBoardInputSystem().GetCellAt(onButton)) << "the button lies off the board";
    TapAt(ScreenOfWorld(onButton));
    Watch(1);
    ASSERT_FALSE(boost.IsFuseActive()) << "the hand's tap armed the boost";
    for (int i = 0; i < 120 && line.GetTapPoint() && *line.GetTapPoint() == onButton; ++i) Watch(1);
    ASSERT_TRUE(line.GetTapPoint()) << "the hand goes on to the cell";
    const Cell* cell = TheBoard().GetBoardInputSystem().GetCellAt(*line.GetTapPoint());
    ASSERT_TRUE(cell) << "the hand taps a cell";
    EXPECT_EQ(cell->GetMapPos(), lesson._cell);
    Shot(prefix + std::to_string(++shots) + "_boost");
    TapAt(ScreenOfWorld(*line.GetTapPoint()));
    for (int i = 0; i < 120 && !boost.IsFuseActive(); ++i) Watch(1);
    EXPECT_TRUE(boost.IsFuseActive()) << "the boost fired and is safe again";
  }
  // Two neighbouring ready dots of one colour, or nothing.
  Path AnyChain() const {
    const Board& board = TheBoard();
    for (int y = 0; y < board.GetBoardHeight(); ++y)
      for (int x = 0; x < board.GetBoardWidth(); ++x)
        for (GridPos d : {GridPos{1, 0}, GridPos{0, 1}}) {
          const Cell* a = board.GetCell(x, y);
          const Cell* b = board.GetCell(x + d.x, y + d.y);
          if (a && b && a->GetCellStatus() == CellStatus::ReadyForUse && b->GetCellStatus() == CellStatus::ReadyForUse &&
              a->GetColor() == b->GetColor())
            return {{x, y}, {x + d.x, y + d.y}};
        }
    return {};
  }
  Vec2 ScreenOf(GridPos p) const {
    const Vec3 s = Camera::Main()->WorldToScreenPoint(TheBoard().GetCellsPositonsMap()(p.y, p.x));
    return {s.x, s.y};
  }
  void Draw(const Path& path) {
    pending.push_back({InputEvent::Type::PointerDown, ScreenOf(path.front())});
    Watch(1);
    for (size_t i = 1; i < path.size(); ++i) {
      pending.push_back({InputEvent::Type::PointerMove, ScreenOf(path[i])});
      Watch(1);
    }
    pending.push_back({InputEvent::Type::PointerUp, ScreenOf(path.back())});
    Watch(1);
  }

  // Plays the stage that is on the board by following the hand, up to the
  // level it belongs to, which must open with its goals.
  void PlayTheStage(const std::string& shotPrefix) {
    prefix = shotPrefix;
    const int stage = flow->GetCurrentStepId();
    const auto tutorial = TheBoard().GetLevelDataP()->GetTutorial();
    ASSERT_TRUE(tutorial) << "the stage opens with its tutorial";
    TaskView& goals = GUIIniter::Instance->GetTaskView();
    EXPECT_FALSE(goals.IsOpen()) << "a tutorial stage has no goal introduction";
    // What the stage means to show, in order: its chains, its boost lessons and their captions.
    std::vector<std::variant<Path, TutorialBoostStepData>> lessons;
    std::vector<std::string> told;
    for (const TutorialStepData& step : tutorial->_tutorialSteps) {
      if (const auto* learn = std::get_if<LearningHardMoveStepData>(&step)) {
        for (const PathsData& p : learn->_pathsDatas) lessons.emplace_back(p.GetPathsVector2Int());
        told.insert(told.end(), learn->_description.begin(), learn->_description.end());
      } else if (const auto* spawn = std::get_if<TutorialNextSpawnStepData>(&step)) {
        told.push_back(spawn->_description);
        spawnCaptions.insert(spawn->_description);
      } else if (const auto* boost = std::get_if<TutorialBoostStepData>(&step)) {
        lessons.emplace_back(*boost);
        told.push_back(boost->_description);
      }
    }
    ASSERT_GE(lessons.size(), 2u);

    // The player draws what the hand showed, and only that, and taps where it taps.
    for (size_t i = 0; i < lessons.size(); ++i) {
      if (const auto* boost = std::get_if<TutorialBoostStepData>(&lessons[i])) {
        FollowTheTaps(*boost);
        if (HasFatalFailure()) return;
        Watch(90);
        continue;
      }
      const Path path = FollowTheHand();
      EXPECT_EQ(path, std::get<Path>(lessons[i])) << "lesson " << i;
      if (path.size() < 2) break;
      Draw(path);
      Watch(90);  // it flies to the picture and the board settles
    }
    // A stage that ends in free play (after a shuffle no chain can be foretold)
    // is finished with whatever chains the board offers.
    for (int n = 0; n < 20 && flow->GetCurrentStepId() == stage; ++n) {
      if (const Path any = AnyChain(); !any.empty()) Draw(any);
      Watch(90);
    }

    // The stage ends with its shot, never the win view, and the full level opens with its goals.
    for (int i = 0; i < 900 && flow->GetCurrentStepId() == stage; ++i) {
      Watch(1);
      ASSERT_NE(GameScene::CurrentView(), "win");
    }
    EXPECT_EQ(flow->GetCurrentStepId(), stage + 1);
    Watch(30);
    Shot(prefix + std::to_string(++shots) + "_goals");
    EXPECT_TRUE(goals.IsOpen());
    EXPECT_EQ(captions, told);
    EXPECT_EQ(Caption(), "");
  }
  // Leaves for the map and opens the `index`-th level of group `group` there, as a player does.
  void OpenFromTheMap(int group, int index) {
    if (TaskView& goals = GUIIniter::Instance->GetTaskView(); goals.IsOpen()) {
      Tap(goals.GetContinueButton());
      Seconds(1.5f);
    }
    flow->Back();
    Frames(2);
    flow->LoadFromeButton(std::string(GameEntryPoint::kGroupAssetId), group, index);
    for (int i = 0; i < 60 && (flow->IsLoading() || i < 3); ++i) Frames(1);
    captions.clear();
  }

  std::filesystem::path data;
  GameEntryPoint* flow = nullptr;
  std::vector<std::string> captions;
  std::set<std::string> spawnCaptions;
  std::string prefix = "tutorial";
  int sinceCaption = 0;
  int shots = 0;
};

TEST_F(FirstLevelTutorial, TheHandAndTheCaptionsLeadThroughTheStageIntoTheLevel) {
  ASSERT_EQ(flow->GetCurrentStepId(), 0);
  PlayTheStage("tutorial");
  EXPECT_TRUE(std::filesystem::exists(data / "LevelScreenT0.png")) << "the stage was shot";
}

// Water and glass each get a stage of their own, right before the first
// level that has them; the stage's own board shows the obstacle.
TEST_F(FirstLevelTutorial, WaterAndGlassAreEachShownByAStageBeforeTheirFirstLevel) {
  constexpr int kPond = 3;
  struct Case {
    int index;
    const char* name;
    bool water;
  } cases[] = {{0, "water", true}, {1, "glass", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenFromTheMap(kPond, c.index);
    const LevelDataPPtr stage = TheBoard().GetLevelDataP();
    ASSERT_TRUE(stage && stage->GetTutorial());
    EXPECT_EQ(bool(stage->GetWaterBoardData()), c.water);
    EXPECT_EQ(bool(stage->GetGlassBoardData()), !c.water);
    PlayTheStage(std::string("pond_") + c.name);
    if (HasFatalFailure()) return;
    const LevelDataPPtr level = TheBoard().GetLevelDataP();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->GetLevelNum(), stage->GetLevelNum()) << "the stage shares its level's number";
    EXPECT_FALSE(level->GetTutorial());
    EXPECT_EQ(bool(level->GetWaterBoardData()), c.water) << "the level it leads into has the obstacle too";
    EXPECT_EQ(bool(level->GetGlassBoardData()), !c.water);
  }
}

bool HasCode(const LevelDataP& level, bool (*kind)(int)) {
  for (const BoardColumn& column : level.GetBoardMap().BoardColumns)
    for (int code : column.ColorIdes)
      if (kind(code)) return true;
  return false;
}
bool Teaches(const LevelDataP& level, BoostType type) {
  if (!level.GetTutorial()) return false;
  for (const TutorialStepData& step : level.GetTutorial()->_tutorialSteps)
    if (const auto* boost = std::get_if<TutorialBoostStepData>(&step); boost && boost->_boostType == type) return true;
  return false;
}
bool HasAnchors(const LevelDataP& level) {
  for (const ColorModel& c : level.GetColorModel())
    if (c.IsAnchor) return true;
  return false;
}

// Each board mechanic and each of the four boosts meets the player in a stage of
// their own that opens the group where they first appear; the level after
// the stage has the mechanic too.
TEST_F(FirstLevelTutorial, EachMechanicIsShownByAStageBeforeItsFirstLevel) {
  struct Case {
    int group;
    const char* name;
    bool (*has)(const LevelDataP&);
  } cases[] = {
      {4, "anchors", HasAnchors},
      {5, "destructible", [](const LevelDataP& l) { return HasCode(l, [](int c) { return c == CellCode::DestructibleBlock; }); }},
      {6, "directional", [](const LevelDataP& l) {
         return HasCode(l, [](int c) { return c <= CellCode::DestructibleBlockBot && c >= CellCode::DestructibleBlockRight; });
       }},
      {7, "fire", [](const LevelDataP& l) { return HasCode(l, [](int c) { return c == CellCode::FireDot; }); }},
      {8, "universal", [](const LevelDataP& l) { return HasCode(l, [](int c) { return c == CellCode::Universal; }); }},
      {9, "borders_and_holes", [](const LevelDataP& l) {
         return HasCode(l, [](int c) { return c == CellCode::BorderBlock; }) && HasCode(l, [](int c) { return c == CellCode::Hole; });
       }},
      {10, "teleports", [](const LevelDataP& l) { return !l.GetTeleports().empty(); }},
      // A boost is the player's in every level: its stage teaches it, the level needs nothing of it.
      {11, "shuffle", [](const LevelDataP& l) { return !l.GetTutorial() || Teaches(l, BoostType::MixDots); }},
      {12, "one_dot", [](const LevelDataP& l) { return !l.GetTutorial() || Teaches(l, BoostType::RemoveOneDot); }},
      {14, "one_color", [](const LevelDataP& l) { return !l.GetTutorial() || Teaches(l, BoostType::RemoveOneColorDots); }},
      {17, "row_and_column", [](const LevelDataP& l) { return !l.GetTutorial() || Teaches(l, BoostType::RemoveLRTBDots); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenFromTheMap(c.group, 0);
    const LevelDataPPtr stage = TheBoard().GetLevelDataP();
    ASSERT_TRUE(stage && stage->GetTutorial());
    EXPECT_TRUE(c.has(*stage)) << "the stage's own board shows it";
    PlayTheStage(std::string("mechanic_") + c.name);
    if (HasFatalFailure()) return;
    const LevelDataPPtr level = TheBoard().GetLevelDataP();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->GetLevelNum(), stage->GetLevelNum()) << "the stage shares its level's number";
    EXPECT_FALSE(level->GetTutorial());
    EXPECT_TRUE(c.has(*level)) << "the level it leads into has it too";
  }
}

// The first picture that shows its own colours as it is painted opens with
// a stage that says so; no picture before it is painted that way, and every
// level of it is.
TEST_F(FirstLevelTutorial, TheFirstProPictureIsIntroducedByAStage) {
  constexpr int kRoseWindow = 29;
  for (int group = 0; group < kRoseWindow; ++group) {
    const auto head = AssetIO::ReadHeadLevelData(HUELOOP_ASSETS_DIR, std::string(GameEntryPoint::kGroupAssetId) + std::to_string(group));
    ASSERT_TRUE(head) << "group " << group;
    for (const auto& level : head->GetLevelDataPs()) EXPECT_FALSE(level->GetProPic()) << "group " << group;
  }
  OpenFromTheMap(kRoseWindow, 0);
  const LevelDataPPtr stage = TheBoard().GetLevelDataP();
  ASSERT_TRUE(stage && stage->GetTutorial());
  EXPECT_TRUE(stage->GetProPic()) << "the stage is painted as the picture is";
  PlayTheStage("pro");
  if (HasFatalFailure()) return;
  const LevelDataPPtr level = TheBoard().GetLevelDataP();
  ASSERT_TRUE(level);
  EXPECT_EQ(level->GetLevelNum(), stage->GetLevelNum());
  EXPECT_FALSE(level->GetTutorial());
  const auto head = AssetIO::ReadHeadLevelData(HUELOOP_ASSETS_DIR, std::string(GameEntryPoint::kGroupAssetId) + std::to_string(kRoseWindow));
  ASSERT_TRUE(head);
  for (const auto& l : head->GetLevelDataPs()) EXPECT_TRUE(l->GetProPic());
}

}  // namespace
}  // namespace hl::test
