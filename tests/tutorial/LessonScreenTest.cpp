// The water and glass lessons of the starter content in the real game,
// headless, at every phone size the layout knows: the caption stands clear
// of the picture, the boost row and the lesson's cells, every other place is
// dimmed, and a drag that does not follow the lesson costs nothing. The
// frames go to $HUELOOP_SHOTS when it names a folder.
#include <unistd.h>

#include <filesystem>

#include "../ui/ScreensFixture.h"
#include "board/PointsCalculator.h"
#include "engine/Store.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "flow/GameEntryPoint.h"
#include "tutorial/LessonFocus.h"
#include "tutorial/TutorLine.h"
#include "ui/BoostFactoryUI.h"

namespace hl::test {
namespace {

struct Size {
  int w, h;
  float notch = 0;
};

class LessonScreen : public HeadlessGame, public ::testing::WithParamInterface<Size> {
 protected:
  void SetUp() override {
    data = std::filesystem::temp_directory_path() / ("hl_lesson_screen_" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    Store::SetAppRoot(data);
    const Size& p = GetParam();
    StartLoop(p.w, p.h);
    if (p.notch > 0) Screen::SetSafeArea({0, p.notch / 2, float(p.w), float(p.h) - p.notch * 1.5f});
    flow = &GameScene::Build(scene.Root(), HUELOOP_ASSETS_DIR, false);
    flow->Start();
  }
  void TearDown() override {
    HeadlessGame::TearDown();
    Store::SetAppRoot({});
    std::filesystem::remove_all(data);
  }

  Board& TheBoard() const { return flow->GetBoard(); }
  LevelView& Level() const { return GUIIniter::Instance->GetLevelView(); }
  Vec2 ScreenOf(GridPos p) const {
    const Vec3 s = Camera::Main()->WorldToScreenPoint(TheBoard().GetCellsPositonsMap()(p.y, p.x));
    return {s.x, s.y};
  }
  void Draw(const std::vector<GridPos>& path) {
    pending.push_back({InputEvent::Type::PointerDown, ScreenOf(path.front())});
    Frames(1);
    for (size_t i = 1; i < path.size(); ++i) {
      pending.push_back({InputEvent::Type::PointerMove, ScreenOf(path[i])});
      Frames(1);
    }
    pending.push_back({InputEvent::Type::PointerUp, ScreenOf(path.back())});
    Frames(1);
  }
  // Opens the stage of a level number as a tester's jump does, and waits for its lesson.
  void OpenLesson(int level) {
    flow->SetStartType(StartType::CheatsFrom);
    flow->LoadFromeCheat(std::string(GameEntryPoint::kLevelAssetId), level);
    for (int i = 0; i < 300 && !LessonFocus::Of(TheBoard()).IsShown(); ++i) Frames(1);
    ASSERT_TRUE(LessonFocus::Of(TheBoard()).IsShown()) << "level " << level << " opens with a lesson";
    Seconds(1);
  }
  void CheckLesson(const std::string& name) {
    const Board& board = TheBoard();
    const LessonFocus& lesson = LessonFocus::Of(TheBoard());
    const std::vector<GridPos>& path = TheBoard().GetTutorLine().GetCurrentPath();
    ASSERT_FALSE(path.empty());
    for (int y = 0; y < board.GetBoardHeight(); ++y)
      for (int x = 0; x < board.GetBoardWidth(); ++x) {
        const bool onPath = std::find(path.begin(), path.end(), GridPos{x, y}) != path.end();
        EXPECT_EQ(lesson.IsDimmed({x, y}), !onPath) << name << ": " << x << "," << y;
      }
    const Rect card = ui::RectTransform::Of(*Level().GetTopTutorText().GetNode().GetParent()).GetScreenRect();
    ASSERT_TRUE(Level().GetTopTutorText().GetNode().IsActiveInHierarchy()) << name;
    const Camera& camera = *Camera::Main();
    const float pictureBottom = camera.WorldToScreenPoint(TheBoard().GetPaintComponent().GetLeftBotAnchor().GetWorldPosition()).y;
    EXPECT_LE(card.y + card.h, pictureBottom + 0.5f) << name << ": the caption covers the picture";
    for (Node* boost : {&Level().GetBoostFactoryUI().GetNode()})
      boost->Visit([&](Node& n) {
        if (!n.IsActiveInHierarchy() || !n.GetComponent<ui::Graphic>()) return;
        const Rect r = ui::RectTransform::Of(n).GetScreenRect();
        EXPECT_GE(card.y, r.y + r.h - 0.5f) << name << ": the caption covers the boost row";
      });
    // The hand hangs under its fingertip, or stands over it when turned: either way above the boost row.
    float boostTop = -1e9f;
    Level().GetBoostFactoryUI().GetNode().Visit([&](Node& n) {
      if (n.IsActiveInHierarchy() && n.GetComponent<ui::Graphic>())
        boostTop = std::max(boostTop, ui::RectTransform::Of(n).GetScreenRect().y + ui::RectTransform::Of(n).GetScreenRect().h);
    });
    const TutorLine& line = TheBoard().GetTutorLine();
    const float pitch = camera.WorldToScreenPoint(board.GetCellsPositonsMap()(1, 0)).y -
                        camera.WorldToScreenPoint(board.GetCellsPositonsMap()(0, 0)).y;
    for (GridPos p : path) {
      const float tip = camera.WorldToScreenPoint(board.GetCellsPositonsMap()(p.y, p.x)).y;
      const float lowest = line.IsHandTurned() ? tip : tip - TutorLine::HandReach() * pitch;
      EXPECT_GE(lowest, boostTop - 0.5f) << name << ": the hand at " << p.x << "," << p.y << " covers the boost row";
    }
    const float offset = board.GetOffset();
    for (GridPos p : path) {
      const Vec3 c = board.GetCellsPositonsMap()(p.y, p.x);
      const float lo = camera.WorldToScreenPoint({c.x, c.y - offset, 0}).y, hi = camera.WorldToScreenPoint({c.x, c.y + offset, 0}).y;
      EXPECT_FALSE(card.y < hi && lo < card.y + card.h) << name << ": the caption covers the lesson's cell " << p.x << "," << p.y;
    }
    const Size& s = GetParam();
    EXPECT_TRUE(Shot(name + "_" + std::to_string(s.w) + "x" + std::to_string(s.h) + (s.notch > 0 ? "_notch" : "")));
  }
  // A chain the lesson does not ask for, drawn and let go.
  void WrongDragCostsNothing(const std::vector<GridPos>& wrong, const std::string& name) {
    const int moves = TheBoard().GetPaintComponent().GetRemainingMoves();
    const int points = PointsCalculator::Instance->GetPoints();
    const std::vector<GridPos> asked = TheBoard().GetTutorLine().GetCurrentPath();
    Draw(wrong);
    Seconds(1);
    EXPECT_EQ(TheBoard().GetPaintComponent().GetRemainingMoves(), moves) << name;
    EXPECT_EQ(PointsCalculator::Instance->GetPoints(), points) << name;
    EXPECT_EQ(TheBoard().GetTutorLine().GetCurrentPath(), asked) << name << ": the lesson still asks the same";
  }

  std::filesystem::path data;
  GameEntryPoint* flow = nullptr;
};

TEST_P(LessonScreen, WaterAndGlassLessonsKeepTheirCaptionsClearAndAWrongDragCostsNothing) {
  // The pond's stages: water (level 11 on screen), then glass (level 12).
  OpenLesson(10);
  CheckLesson("water_lesson");
  WrongDragCostsNothing({{0, 0}, {1, 0}, {2, 0}}, "water");
  // Left as the back button leaves it: a tester's jump over a running level keeps its board.
  TheBoard().ClearBoard();
  Frames(1);
  OpenLesson(11);
  CheckLesson("glass_lesson");
  WrongDragCostsNothing({{0, 4}, {1, 4}, {2, 4}}, "glass");
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, LessonScreen, ::testing::Values(Size{1080, 1920}, Size{540, 960}, Size{1080, 1920, 120}),
                         [](const auto& info) {
                           const Size& p = info.param;
                           return std::to_string(p.w) + "x" + std::to_string(p.h) + (p.notch > 0 ? "notch" : "");
                         });

}  // namespace
}  // namespace hl::test
