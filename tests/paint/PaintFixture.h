#pragma once
// A level's picture made of tiny textures, in a scene with a camera, the
// level screen's markers and a board, played at a fixed step. The flow and
// the views are recorders the tests read.
#include <gtest/gtest.h>

#include "../EngineTest.h"

#include <memory>
#include <string>
#include <vector>

#include "board/AdaptiveBoardScaler.h"
#include "board/Board.h"
#include "board/CellArt.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/PaintCanvas.h"
#include "engine/Random.h"
#include "engine/Routines.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/ui/Canvas.h"
#include "paint/PaintComponent.h"

namespace hl::test {

inline const Color kRed{0.9f, 0.2f, 0.2f, 1}, kBlue{0.2f, 0.4f, 0.9f, 1}, kGreen{0.2f, 0.8f, 0.3f, 1},
    kWater{0.3f, 0.7f, 0.95f, 1}, kAnchor{0.5f, 0.3f, 0.1f, 1}, kBrick{0.7f, 0.35f, 0.2f, 1};

// Parts and line art are kSide pixels square: 0.4 picture units.
inline constexpr int kSide = 40;

inline SpritePtr MakePictureSprite(std::string name, int w, int h, bool frameOnly) {
  auto t = std::make_shared<Texture>(w, h, name);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool rim = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
      if (!frameOnly) t->SetPixel(x, y, {255, 255, 255, 255});
      else if (rim) t->SetPixel(x, y, {40, 40, 50, 255});
    }
  auto s = std::make_shared<Sprite>();
  s->name = std::move(name);
  s->texture = t;
  s->rect = {0, 0, float(w), float(h)};
  return s;
}

// An atlas of `parts` white square parts "1", "2", ...
inline SpriteAtlasPtr Parts(int parts) {
  auto atlas = std::make_shared<SpriteAtlas>();
  for (int k = 1; k <= parts; ++k) atlas->Add(MakePictureSprite(std::to_string(k), kSide, kSide, false));
  return atlas;
}

// One target per point list: the dot flies to the first point and paints them all.
inline ColorModel Entry(Color color, std::vector<std::vector<Vec3>> targets, float radius = 0.05f) {
  ColorModel m;
  m.Color = color;
  m.Radius = radius;
  for (auto& points : targets) m.Positions.emplace_back(points.front(), points);
  m.ColorCount = int(m.Positions.size());
  return m;
}
// n targets of one point each, spread across the part.
inline ColorModel Entry(Color color, int n, float radius = 0.05f) {
  std::vector<std::vector<Vec3>> targets;
  for (int i = 0; i < n; ++i) targets.push_back({{-0.15f + 0.3f * float(i % 4) / 3, -0.15f + 0.1f * float(i / 4), 0}});
  return Entry(color, targets, radius);
}

struct LevelSpec {
  std::vector<ColorModel> colors;
  std::vector<std::vector<int>> columns{{0}};  // board map, column first
  int parts = -1;                              // -1: one per entry
  bool pro = false;
  std::optional<WaterBoardData> water;
  std::shared_ptr<const TutorialData> tutorial;
  int moves = 20;
  int group = 0;
};

inline LevelDataPPtr MakeLevel(const LevelSpec& spec) {
  auto level = std::make_shared<LevelDataP>();
  const int parts = spec.parts >= 0 ? spec.parts : int(spec.colors.size());
  level->Init(int(spec.columns.size()), int(spec.columns.front().size()), BoardMap::FromColumns(spec.columns), spec.colors,
              Parts(parts), spec.moves, 0, spec.water, std::nullopt, spec.pro, {});
  level->SetHeadLevelDataId(spec.group);
  level->SetTutorial(spec.tutorial);
  return level;
}

struct RecordingFlow : PictureFlow {
  HeadLevelDataPPtr group;
  int step = 0;
  bool wasLose = false;
  int wins = 0, skips = 0;
  HeadLevelDataPPtr GetCurrentHeadLevelData() const override { return group; }
  int GetCurrentStepId() const override { return step; }
  bool WasLose() const override { return wasLose; }
  void WinGame() override { ++wins; }
  void SkipLevelView() override { ++skips; }
};

struct RecordingViews : PictureViews {
  std::vector<int> moveInfo;
  std::vector<std::pair<Color, int>> colorInfo;
  int panelColors = -1;
  int setPictureCalls = 0;
  bool introEndsAtOnce = true;
  std::function<void()> introEnd;
  void InitializationColorInfoPanel(int count, const std::vector<Color>&, const std::vector<int>&,
                                    const std::vector<ColorType>&) override {
    panelColors = count;
  }
  void ChangeColorInfo(const Color& color, int count) override { colorInfo.emplace_back(color, count); }
  void ChangeMOveInfo(int value) override { moveInfo.push_back(value); }
  void SetPicture(const SpritePtr&, bool) override { ++setPictureCalls; }
  void SetAnnimSettings(Vec3, Vec3, Vec3, std::function<void()> completeCB) override {
    if (introEndsAtOnce) completeCB();
    else introEnd = std::move(completeCB);
  }
};

class PaintFixture : public hl::test::EngineTest {
 protected:
  static constexpr float kDt = 1.0f / 60;

  void SetUp() override {
    Random::Seed(kSeed);
    Node& cam = scene.Root().CreateChild("Camera");
    cam.SetLocalPosition({0, 0, -10});
    cam.AddComponent<Camera>().SetOrthographicSize(9.6f);
    Node& ui = scene.Root().CreateChild("Canvas");
    ui.AddComponent<ui::Canvas>();
    scaler = &AdaptiveBoardScaler::Create(ui);
    board = &Board::Create(scene.Root(), art(), *scaler);
    paint = &board->GetPaintComponent();
    paint->SetFlow(&flow);
    paint->SetViews(&views);
  }
  void TearDown() override { Tweens::KillAll(false); }

  static constexpr uint64_t kSeed = 20240611;
  static std::shared_ptr<const CellArt> art() {
    static auto shared = CellArt::Make();
    return shared;
  }

  // Plays level as step `step` of a group with these levels and a frame as line art.
  void Play(LevelDataPPtr level, std::vector<LevelDataPPtr> levels = {}, int step = 0) {
    if (levels.empty()) levels = {level};
    flow.group = std::make_shared<HeadLevelDataP>(0, levels, MakePictureSprite("Linear", kSide, kSide, true));
    flow.step = step;
    board->Initialization(nullptr, std::move(level));
  }

  // One frame of the game at the fixed step.
  void Frame() {
    Time::BeginFrame(kDt);
    scene.UpdateComponents();
    Routines::Update();
    Tweens::Update();
    Routines::EndOfFrame();
    scene.FlushDestroyed();
    Input::BeginFrame();
  }
  void RunFor(float seconds) {
    for (int i = 0, n = int(seconds / kDt + 0.5f); i < n; ++i) Frame();
  }

  // What a released dot does: takes one target, and paints it on arrival.
  std::vector<Vec3> Release(const Color& color, bool last = true) {
    bool complete = false;
    std::vector<std::vector<Vec3>> paintPos;
    const std::vector<Vec3> to = paint->GetPositionForCurrentColor(color, 1, complete, paintPos, true);
    EXPECT_EQ(to.size(), 1u);
    if (to.empty()) return {};
    paint->PaintPoints(paintPos[0], color, last);
    return paintPos[0];
  }

  // The canvas pixel of a record's part under a placed position.
  static Rgba8 PixelAt(const PaintLevelData& record, Vec3 placed) {
    const PaintCanvas* canvas = record.GetPaintCanvas();
    Vec2 px;
    if (!canvas || !canvas->WorldToPixel(placed, px)) {
      ADD_FAILURE() << "no canvas under the point";
      return {};
    }
    return canvas->GetTexture()->GetPixel(int(px.x), int(px.y));
  }
  // A canvas pixel by texture coordinates 0..1 (from the top-left).
  static Rgba8 PixelOf(const PaintLevelData& record, float u, float v) {
    const Texture& t = *record.GetPaintCanvas()->GetTexture();
    return t.GetPixel(int(u * float(t.Width() - 1)), int(v * float(t.Height() - 1)));
  }
  static bool Near(Rgba8 p, Color c, int tolerance = 6) {
    const Rgba8 q = Rgba8::From(c);
    return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance && std::abs(p.b - q.b) <= tolerance;
  }

  Scene scene;
  AdaptiveBoardScaler* scaler = nullptr;
  Board* board = nullptr;
  PaintComponent* paint = nullptr;
  RecordingFlow flow;
  RecordingViews views;
};

}  // namespace hl::test
