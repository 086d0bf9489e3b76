#pragma once
// Headless games for the screens, run through the real frame loop at a
// fixed step; taps are pointer events at a button's place on the screen.
#include <gtest/gtest.h>

#include "../EngineTest.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "board/AdaptiveBoardScaler.h"
#include "board/Board.h"
#include "board/BoardInputSystem.h"
#include "board/CellArt.h"
#include "engine/Backend.h"
#include "engine/Camera.h"
#include "engine/FrameLoop.h"
#include "engine/Input.h"
#include "engine/Png.h"
#include "engine/RenderSystem.h"
#include "engine/Routines.h"
#include "engine/Scene.h"
#include "engine/ScreenCapture.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "paint/PaintComponent.h"
#include "records/AssetIO.h"
#include "services/AdManager.h"
#include "ui/ColorInfoPanel.h"
#include "ui/GUIIniter.h"
#include "ui/LevelView.h"
#include "ui/TaskView.h"
#include "ui/WinView.h"

namespace hl::test {

inline constexpr float kStep = 1.0f / 60;

// The frame loop of a headless game at a phone size, fed taps at screen points.
class HeadlessGame : public hl::test::EngineTest {
 protected:
  void TearDown() override { ResetEngineState(); }  // while the scene still stands

  void StartLoop(int width, int height) {
    ResetEngineState();  // a new process
    std::string error;
    backend = Backend::Create({.headless = true, .width = width, .height = height}, error);
    ASSERT_TRUE(backend) << error;
    loop = std::make_unique<FrameLoop>(*backend, scene);
    loop->On(FramePhase::Update, Routines::Update);
    loop->On(FramePhase::Tweens, Tweens::Update);
    loop->On(FramePhase::EndOfFrame, Routines::EndOfFrame);
    loop->SetDrawHook([this](SDL_Renderer* r, int w, int h) { RenderSystem::Draw(r, scene, Camera::Main(), w, h); });
    loop->AddInputSource([this](std::vector<InputEvent>& out) {
      out.insert(out.end(), pending.begin(), pending.end());
      pending.clear();
      return true;
    });
    Screen::SetSize(width, height);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) loop->Step(kStep);
  }
  void Seconds(float s) { Frames(int(s / kStep + 0.999f)); }

  static Vec2 CenterOf(Node& node) {
    const Rect r = ui::RectTransform::Of(node).GetScreenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  // A finger down on the point, up on the next frame, then one more frame.
  void TapAt(Vec2 p) {
    pending.push_back({InputEvent::Type::PointerDown, p});
    Frames(1);
    pending.push_back({InputEvent::Type::PointerUp, p});
    Frames(2);
  }
  void Tap(ui::Button& button) {
    ASSERT_TRUE(button.GetNode().IsActiveInHierarchy()) << button.GetNode().GetName() << " is not on the screen";
    TapAt(CenterOf(button.GetNode()));
  }

  // The next frame as drawn; also written to HUELOOP_SHOTS/<name>.png when
  // that folder is given, to look at.
  TexturePtr Shot(const std::string& name) {
    TexturePtr frame;
    ScreenCapture::Request(0, 0, Screen::Width(), Screen::Height(), [&](TexturePtr t) { frame = std::move(t); });
    Frames(1);
    if (const char* dir = std::getenv("HUELOOP_SHOTS"); dir && frame) {
      std::filesystem::create_directories(dir);
      Png::Save((std::filesystem::path(dir) / (name + ".png")).string(), *frame);
    }
    return frame;
  }

  Scene scene;
  std::unique_ptr<Backend> backend;
  std::unique_ptr<FrameLoop> loop;
  std::vector<InputEvent> pending;
};

// The screens over a board, with the level flow and the picture played by
// the fixture the way the game calls the screens.
class ScreensFixture : public HeadlessGame {
 protected:
  void SetUp() override { Build(1080, 1920); }

  // notch: screen pixels a notch covers at the top (a home bar takes half as much at the bottom).
  void Build(int width, int height, float notch = 0) {
    StartLoop(width, height);
    if (notch > 0) Screen::SetSafeArea({0, notch / 2, float(width), float(height) - notch * 1.5f});
    Node& root = scene.Root();
    Node& eye = root.CreateChild("Main Camera");
    eye.SetLocalPosition({0, 0, -10});
    camera = &eye.AddComponent<Camera>();
    camera->SetOrthographicSize(GameScene::kCameraSize);
    Node& services = root.CreateChild("Services");
    // Ads on and a player far enough for interstitials: every opportunity is seen.
    ads = &services.AddComponent<AdManager>(false, [] { return 20; });
    canvas = &root.CreateChild("Canvas");
    canvas->AddComponent<ui::Canvas>();
    scaler = &AdaptiveBoardScaler::Create(*canvas);
    gameView = &root.CreateChild("Game");
    board = &Board::Create(*gameView, CellArt::Make(), *scaler);
    picture = &gameView->CreateChild("Picture");
    picture->AddComponent<SpriteRenderer>();
    gui = &GUIIniter::Create(*canvas, *gameView, scaler, board);
    GameScene::ConnectLevelScreen(*canvas, *board, *gui);
    Frames(1);
  }

  static HeadLevelDataPPtr Group(int id) { return AssetIO::ReadHeadLevelData(HUELOOP_ASSETS_DIR, AssetIO::HeadLevelDataId(id)); }

  LevelView& Level() const { return gui->GetLevelView(); }
  TaskView& Intro() const { return gui->GetTaskView(); }
  WinView& Win() const { return gui->GetWinView(); }
  ColorInfoPanel& Goals() const { return Level().GetColorInfoPanel(); }

  // What the picture side does when a level starts: the goal slots, the
  // move counter, the group's line art in the introduction, and its own
  // picture fitted to the picture area, hidden until the introduction ends.
  void PaintLevel(const HeadLevelDataP& group, const LevelDataP& level) {
    std::vector<Color> colors;
    std::vector<int> counts;
    std::vector<ColorType> types;
    for (const ColorModel& c : level.GetColorModel())
      if (c.IsUse && !c.IsWater && !c.IsGlass && !c.IsDestructibleBlock) {
        colors.push_back(c.Color);
        counts.push_back(c.ColorCount);
        types.push_back(GUIIniter::GetColorType(c));
      }
    Level().InitializationColorInfoPanel(int(colors.size()), colors, counts, types);
    Level().ChangeMOveInfo(level.GetMoves());
    const SpritePtr& art = group.GetLinearSprite();
    auto* renderer = picture->GetComponent<SpriteRenderer>();
    renderer->SetSprite(art);
    const Vec3 center = scaler->GetPictureCenter();
    const float w = scaler->GetPictureW(), h = scaler->GetPictureH();
    const Vec2 units = art ? art->SizeInUnits() : Vec2{1, 1};
    const float fit = std::min(w / units.x, h / units.y);
    picture->SetLocalPosition({center.x, center.y, 0});
    picture->SetLocalScale({fit, fit, 1});
    picture->SetActive(false);
    const float pw = units.x * fit, ph = units.y * fit;
    Intro().SetPicture(art, false);
    Intro().SetAnnimSettings({center.x, center.y, 0}, {center.x - pw / 2, center.y - ph / 2, 0},
                             {center.x + pw / 2, center.y + ph / 2, 0}, [this] {
                               picture->SetActive(true);
                               if (onIntroEnd) onIntroEnd();
                             });
  }

  // What the level flow does when a level without a scripted tutorial starts.
  void StartLevel(const HeadLevelDataP& group, const LevelDataPPtr& level) {
    board->Initialization(nullptr, level);
    // The stand-in picture takes the place of the board's own, which needs the level flow.
    board->GetPaintComponent().GetNode().SetActive(false);
    PaintLevel(group, *level);
    gui->OpenLevelView();
    gui->OpenTaskView();
    gui->InitTaskView(*level);
    Level().SetActiveUIElemrnts(true);
    Level().ChangeLevelNum(level->GetLevelNum() + 1);
    Win().SetLevelNum(level->GetLevelNum() + 1);
  }

  Camera* camera = nullptr;
  AdManager* ads = nullptr;
  Node* canvas = nullptr;
  AdaptiveBoardScaler* scaler = nullptr;
  Node* gameView = nullptr;
  Board* board = nullptr;
  Node* picture = nullptr;
  std::function<void()> onIntroEnd;  // the introduction's last moment, before it tidies up
  GUIIniter* gui = nullptr;
};

}  // namespace hl::test
