#pragma once
// The game's own scene on the starter content, in the headless frame loop,
// fed pointer and key events the way a player's finger and keyboard make
// them. What the level screen shows is read from the game's `hud` line.
#include <gtest/gtest.h>

#include "../EngineTest.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "board/Board.h"
#include "board/BoardInputSystem.h"
#include "engine/Backend.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/Input.h"
#include "engine/Png.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneLoop.h"
#include "engine/ScreenCapture.h"
#include "engine/Store.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameEntryPoint.h"
#include "paint/PaintComponent.h"
#include "save/TempFolder.h"
#include "ui/GUIIniter.h"
#include "ui/TaskView.h"

namespace hl::test {

class GameFixture : public hl::test::EngineTest {
 protected:
  static constexpr float kStep = 1.0f / 60;

  void SetUp() override {
    Store::SetAppRoot(data / "data");
    entry = &GameScene::Build(scene.Root(), Assets(), false);
    entry->Start();
    Random::Seed(2024);
    std::string error;
    backend = Backend::Create({.headless = true, .width = 1080, .height = 1920}, error);
    ASSERT_TRUE(backend) << error;
    loop = std::make_unique<FrameLoop>(*backend, scene);
    SceneLoop::Wire(*loop, scene);
    loop->AddInputSource([this](std::vector<InputEvent>& out) {
      out.insert(out.end(), pending.begin(), pending.end());
      pending.clear();
      return true;
    });
  }
  // The content played: the starter content unless a test brings its own.
  virtual std::filesystem::path Assets() { return HUELOOP_ASSETS_DIR; }

  void TearDown() override { ResetEngineState(); }  // while the scene still stands

  // Level `level` (counted from 0) as a tester's jump, its goal introduction
  // tapped away, until the board is the player's.
  void StartLevel(int level) {
    entry->SetStartType(StartType::CheatsFrom);
    entry->LoadFromeCheat(std::string(GameEntryPoint::kLevelAssetId), level);
    ASSERT_TRUE(RunUntil([this] { return GUIIniter::Instance->GetTaskView().IsPermitToContinue(); }));
    TapAt({540, 700});
    ASSERT_TRUE(RunUntil([this] { return BoardReady() && !GUIIniter::Instance->GetTaskView().IsOpen(); }));
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) loop->Step(kStep);
  }
  // Frames until `done` holds, at most `seconds` of game time.
  bool RunUntil(const std::function<bool()>& done, float seconds = 30) {
    for (int i = 0; i < int(seconds / kStep); ++i) {
      if (done()) return true;
      loop->Step(kStep);
    }
    return done();
  }

  void Event(InputEvent::Type type, Vec2 at) { pending.push_back({type, at, KeyNone}); }
  void Key(int key) {
    pending.push_back({InputEvent::Type::Key, {}, key});
    Frames(1);
  }
  void TapAt(Vec2 p) {
    Event(InputEvent::Type::PointerDown, p);
    Frames(1);
    Event(InputEvent::Type::PointerUp, p);
    Frames(2);
  }
  void Tap(ui::Button& button) {
    ASSERT_TRUE(button.GetNode().IsActiveInHierarchy()) << button.GetNode().GetName() << " is not on the screen";
    const Rect r = ui::RectTransform::Of(button.GetNode()).GetScreenRect();
    TapAt({r.x + r.w / 2, r.y + r.h / 2});
  }
  // The finger down on the first place, over the others a frame each, and up.
  void Swipe(const std::vector<GridPos>& path) {
    Event(InputEvent::Type::PointerDown, ScreenOf(path.front()));
    Frames(1);
    for (size_t i = 1; i < path.size(); ++i) {
      Event(InputEvent::Type::PointerMove, ScreenOf(path[i]));
      Frames(1);
    }
    Event(InputEvent::Type::PointerUp, ScreenOf(path.back()));
    Frames(1);
  }

  Board& GetBoard() const { return entry->GetBoard(); }
  PaintComponent& Picture() const { return GetBoard().GetPaintComponent(); }
  bool BoardReady() const {
    const Board& b = GetBoard();
    return b.GetBoardInputSystem().IsGameInputActive() && !b.RefilBoard && b.GameState == Board::GameStates::Gameplay &&
           GameScene::CurrentView() == "level";
  }
  Vec2 ScreenOf(GridPos p) const {
    const Vec3 s = Camera::Main()->WorldToScreenPoint(GetBoard().GetCellsPositonsMap()(p.y, p.x));
    return {s.x, s.y};
  }
  // A ready dot, and a neighbour of its colour when `pair`.
  std::vector<GridPos> FindDots(bool pair) const {
    const Board& b = GetBoard();
    for (int x = 0; x < b.GetBoardWidth(); ++x)
      for (int y = 0; y < b.GetBoardHeight(); ++y) {
        const Cell* c = b.GetCell(x, y);
        if (!c || c->GetCellStatus() != CellStatus::ReadyForUse) continue;
        if (!pair) return {{x, y}};
        for (GridPos side : {GridPos{1, 0}, GridPos{0, 1}}) {
          const Cell* n = b.GetCell(x + side.x, y + side.y);
          if (n && n->GetCellStatus() == CellStatus::ReadyForUse && n->GetColor().Same(c->GetColor()))
            return {{x, y}, {x + side.x, y + side.y}};
        }
      }
    return {};
  }

  // The game's `hud` line, field by field.
  static std::map<std::string, std::string> Hud() {
    std::map<std::string, std::string> fields;
    const std::string line = GameScene::Hud();
    static const std::regex field(R"((\w+)=("[^"]*"|\S+))");
    for (auto it = std::sregex_iterator(line.begin(), line.end(), field); it != std::sregex_iterator(); ++it) {
      std::string value = (*it)[2];
      if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.size() - 2);
      fields[(*it)[1]] = value;
    }
    return fields;
  }
  int ShownMoves() const { return std::atoi(Hud()["moves"].c_str()); }

  // The next frame as drawn; also written to HUELOOP_SHOTS/<name>.png when
  // that folder is given, to look at.
  TexturePtr Shot(const std::string& name) {
    TexturePtr frame;
    ScreenCapture::Request(0, 0, 1080, 1920, [&](TexturePtr t) { frame = std::move(t); });
    Frames(1);
    if (const char* dir = std::getenv("HUELOOP_SHOTS"); dir && frame) {
      std::filesystem::create_directories(dir);
      Png::Save((std::filesystem::path(dir) / (name + ".png")).string(), *frame);
    }
    return frame;
  }

  TempFolder data;
  Scene scene;
  GameEntryPoint* entry = nullptr;
  std::unique_ptr<Backend> backend;
  std::unique_ptr<FrameLoop> loop;
  std::vector<InputEvent> pending;
};

}  // namespace hl::test
