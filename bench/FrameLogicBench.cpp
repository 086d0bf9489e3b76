// A frame of the game's logic in the middle of a move, against the 300 fps
// frame budget (3.33 ms): the whole game's scene, a 9 x 9 board, a chain of
// nine dots held, and the finger going back and forth over its last dot, so
// that every frame takes a dot back or joins it again. Input, components,
// routines, tweens and the end of the frame; nothing drawn.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "app/GameScene.h"
#include "board/Board.h"
#include "board/BoardUnionComponent.h"
#include "engine/Backend.h"
#include "engine/Camera.h"
#include "engine/FrameLoop.h"
#include "engine/Scene.h"
#include "engine/SceneLoop.h"
#include "engine/Store.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "flow/GameEntryPoint.h"
#include "records/AssetIO.h"
#include "ui/GUIIniter.h"
#include "ui/TaskView.h"

namespace {

using namespace hl;
namespace fs = std::filesystem;

constexpr int kSide = 9;

// One group of one 9 x 9 level: column 0 all red, the rest in three colours
// that never line up with it.
fs::path WriteContent(const fs::path& root) {
  std::vector<std::vector<int>> columns(kSide, std::vector<int>(kSide));
  for (int x = 1; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y) columns[size_t(x)][size_t(y)] = 1 + (x + y) % 3;
  std::vector<ColorModel> colours;
  auto atlas = std::make_shared<SpriteAtlas>();
  for (int k = 0; k < 4; ++k) {
    ColorModel c;
    c.Color = {k == 0 ? 0.9f : 0.2f, 0.25f * float(k), 1 - 0.2f * float(k), 1};
    c.Radius = 0.3f;
    c.ColorCount = 30;
    for (int t = 0; t < c.ColorCount; ++t) c.Positions.emplace_back(Vec3{0.1f * float(t % 10), 0.1f * float(t / 10), 0}, Vec3{});
    colours.push_back(c);
    auto tex = std::make_shared<Texture>(256, 256, std::to_string(k + 1));
    tex->Fill({255, 255, 255, 255});
    atlas->Add(MakeSprite(tex, {0.5f, 0.5f}, 100, std::to_string(k + 1)));
  }
  auto level = std::make_shared<LevelDataP>();
  level->Init(kSide, kSide, BoardMap::FromColumns(columns), colours, atlas, 30, 0, std::nullopt, std::nullopt, false, {});
  auto line = std::make_shared<Texture>(256, 256, "Linear");
  AssetIO::WriteHeadLevelData(root, HeadLevelDataP(0, {level}, MakeSprite(line, {0.5f, 0.5f}, 100, "Linear")));
  HeadLevelNumerationDataP map;
  map.LevelNumsDatas.emplace_back();
  AssetIO::WriteLevelMap(root, map);
  return root;
}

void BM_FrameLogicMidMove(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / ("hueloop_bench_frame_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  Store::SetAppRoot(dir / "data");
  Time::Reset();
  {
    Scene scene;
    GameEntryPoint& flow = GameScene::Build(scene.Root(), WriteContent(dir / "assets"), false);
    std::string error;
    BackendSettings settings;
    settings.headless = true;
    settings.width = Backend::kHeadlessWidth;
    settings.height = Backend::kHeadlessHeight;
    auto backend = Backend::Create(settings, error);
    FrameLoop loop(*backend, scene);
    SceneLoop::Wire(loop, scene);
    std::vector<InputEvent> next;
    loop.AddInputSource([&next](std::vector<InputEvent>& out) {
      out.insert(out.end(), next.begin(), next.end());
      next.clear();
      return true;
    });
    flow.Start();
    const Board& board = flow.GetBoard();
    for (int i = 0; i < 600 && (flow.IsLoading() || board.GameState != Board::GameStates::Gameplay); ++i) loop.Step(1.0f / 60);
    GUIIniter::Instance->GetTaskView().ContinueClick();
    for (int i = 0; i < 120; ++i) loop.Step(1.0f / 60);
    auto at = [&](int y) { return Camera::Main()->WorldToScreenPoint(board.GetCellsPositonsMap()(y, 0)).XY(); };
    next.push_back({InputEvent::Type::PointerDown, at(0)});
    for (int y = 1; y < kSide; ++y) {
      loop.Step(1.0f / 60);
      next.push_back({InputEvent::Type::PointerMove, at(y)});
    }
    loop.Step(1.0f / 60);
    if (board.GetBoardUnionComponent().GetUnionCells().size() != size_t(kSide)) state.SkipWithError("the chain did not form");

    int64_t frames = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
      next.push_back({InputEvent::Type::PointerMove, at(kSide - 1 - int(frames % 2))});
      loop.Step(1.0f / 300);
      ++frames;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / double(frames);
    state.counters["frame_ms"] = ms;
    state.counters["of_300fps_budget"] = ms / (1000.0 / 300);
  }
  Tweens::KillAll(false);
  Store::SetAppRoot({});
  fs::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_FrameLogicMidMove)->Unit(benchmark::kMicrosecond)->UseRealTime();
