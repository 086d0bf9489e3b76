#pragma once
// A board from text with water and glass laid over it, its picture taking
// water and glass targets, the level screen with its goals and boost
// buttons, a temporary data folder for the boost stock and ads switched off,
// all played through fed pointer events.
//
// The overlay has the board's shape: '~' water at the start, 'g' glass, '.'
// nothing.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../board/BoardFixture.h"
#include "app/GameScene.h"
#include "board/BoostFactory.h"
#include "board/GlassBoard.h"
#include "board/WaterBoarder.h"
#include "engine/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/AdManager.h"
#include "ui/BoostBaseUI.h"
#include "ui/BoostFactoryUI.h"
#include "ui/ColorInfoComponent.h"
#include "ui/ColorInfoPanel.h"
#include "ui/GUIIniter.h"
#include "ui/LevelView.h"

namespace hl::test {

inline const Color kWater{0.29f, 0.64f, 0.87f, 1}, kGlass{0.7f, 0.88f, 0.95f, 1};

inline void PrintTo(GridPos p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

class ObstacleFixture : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    dir_ = std::filesystem::temp_directory_path() /
           ("hl_obstacles_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    Store::SetAppRoot(dir_);
    scene.Root().CreateChild("Ads").AddComponent<AdManager>(true);
    Node& canvas = *scene.Root().Find("Canvas");
    gui = &GUIIniter::Create(canvas, scene.Root().CreateChild("Game"), scaler, board);
    GameScene::ConnectLevelScreen(canvas, *board, *gui);
    gui->OpenLevelView();
  }
  void TearDown() override {
    BoardFixture::TearDown();
    Store::SetAppRoot({});
    std::filesystem::remove_all(dir_);
  }

  // Loads the board with its overlay. Every colour gets `goal` picture
  // targets, and the level a water and a glass entry with as many.
  // redAnchors: the anchor colour is red, like the plain red dots.
  void LoadWith(const std::vector<std::string>& rows, const std::vector<std::string>& overlay, int goal = 10,
                bool redAnchors = false) {
    LevelDataPPtr plain = LevelFromText(rows);
    const int w = plain->GetBoardWidth(), h = plain->GetBoardHeight();
    WaterBoardData water;
    GlassBoardData glass;
    for (int y = 0; y < h; ++y) {
      std::string cells;
      for (char c : overlay[size_t(h - 1 - y)])
        if (c != ' ') cells.push_back(c);
      for (int x = 0; x < w; ++x) {
        if (cells[size_t(x)] == '~') water.WaterPositionInBoard.push_back({x, y});
        if (cells[size_t(x)] == 'g') glass.GlassPositionInBoard.push_back({x, y});
      }
    }
    std::vector<ColorModel> colors = plain->GetColorModel();
    auto targets = [goal](ColorModel& m, float row) {
      for (int i = 0; i < goal; ++i) {
        const Vec3 point{0.1f * float(i), row, 0};
        m.Positions.emplace_back(point, std::vector<Vec3>{point});
      }
      m.ColorCount = goal;
    };
    for (size_t i = 0; i < colors.size(); ++i) {
      targets(colors[i], 0.1f * float(i));
      if (redAnchors && colors[i].IsAnchor) colors[i].Color = kRed;
    }
    for (auto [color, isWater] : {std::pair{kWater, true}, std::pair{kGlass, false}}) {
      ColorModel m;
      m.Color = color;
      m.IsWater = isWater;
      m.IsGlass = !isWater;
      targets(m, isWater ? 0.8f : -0.2f);
      colors.push_back(m);
    }
    auto level = std::make_shared<LevelDataP>();
    level->Init(w, h, plain->GetBoardMap(), colors, nullptr, 20, 0,
                water.WaterPositionInBoard.empty() ? std::nullopt : std::optional(water),
                glass.GlassPositionInBoard.empty() ? std::nullopt : std::optional(glass), false, {});
    board->Initialization(nullptr, level);
  }

  WaterBoarder& Water() const { return board->GetWaterBoard(); }
  GlassBoard& Glass() const { return board->GetGlassBoard(); }
  BoostFactory& Boosts() const { return board->GetBoostFactory(); }
  BoostBaseUI& Button(BoostType type) const { return *gui->GetLevelView().GetBoostFactoryUI().GetBoosUI(type); }
  ColorInfoComponent* Goal(Color color) const {
    for (ColorInfoComponent* slot : gui->GetLevelView().GetColorInfoPanel().GetColorInfoComponents())
      if (slot->GetColor().Same(color)) return slot;
    return nullptr;
  }

  void Run(float seconds) {
    for (int i = 0, n = int(std::lround(seconds / kDt)); i < n; ++i) Frame();
  }
  // Frames until the condition holds; false when it never did within the time.
  bool RunUntil(const std::function<bool()>& condition, float seconds = 10) {
    for (int i = 0, n = int(std::lround(seconds / kDt)); i < n; ++i) {
      if (condition()) return true;
      Frame();
    }
    return condition();
  }
  // A drawn chain let go, as the finger does it.
  void Release(const std::vector<GridPos>& path) {
    Drag(path);
    Lift();
  }
  bool Refilling() const { return board->RefilBoard; }
  // A press and a lift on a boost button, as a finger would.
  void Tap(BoostType type) {
    const Rect r = ui::RectTransform::Of(Button(type).GetButton().GetNode()).GetScreenRect();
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

  std::filesystem::path dir_;
  GUIIniter* gui = nullptr;

};

}  // namespace hl::test
