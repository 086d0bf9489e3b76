// A level started from the starter content's built assets, as the level map's
// button starts it: from the tap to the first frame the board is in play, in
// the game's own scene with nothing of the group loaded yet. Reported in
// frame budgets at 300 fps (3.33 ms), with the longest single frame of the
// load, which is what a player feels as a hitch.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "app/App.h"
#include "app/GameScene.h"
#include "board/Board.h"
#include "engine/Backend.h"
#include "engine/FrameLoop.h"
#include "engine/Scene.h"
#include "engine/SceneLoop.h"
#include "engine/Store.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "flow/GameEntryPoint.h"

namespace {

using namespace hl;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

void BM_LevelLoad(benchmark::State& state) {
  const int group = int(state.range(0));
  const fs::path data = fs::temp_directory_path() / ("hueloop_bench_load_" + std::to_string(::getpid()));
  const fs::path assets = App::AssetsDir({});
  double total = 0, longest = 0;  // over every frame of every load
  int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(data);
    Store::SetAppRoot(data);
    Time::Reset();
    auto scene = std::make_unique<Scene>();
    GameEntryPoint& flow = GameScene::Build(scene->Root(), assets, false);
    BackendSettings settings;
    settings.headless = true;
    std::string error;
    auto backend = Backend::Create(settings, error);
    FrameLoop loop(*backend, *scene);
    SceneLoop::Wire(loop, *scene);
    flow.Start();
    const Board& board = flow.GetBoard();
    auto playing = [&] { return !flow.IsLoading() && board.GameState == Board::GameStates::Gameplay; };
    for (int i = 0; i < 600 && !playing(); ++i) loop.Step(1.0f / 60);
    state.ResumeTiming();

    const auto start = Clock::now();
    flow.LoadFromeButton(std::string(GameEntryPoint::kGroupAssetId), group, 0);
    do {
      const auto t0 = Clock::now();
      loop.Step(1.0f / 60);
      longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
      ++frames;
    } while (!(playing() && flow.GetCurrentHeadLevelData()->GetLevelId() == group &&
               board.GetLevelDataP() == flow.GetCurrentLevelData()) &&
             frames < 100000);
    total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();

    state.PauseTiming();
    scene.reset();
    Tweens::KillAll(false);
    state.ResumeTiming();
  }
  const double ms = total / double(state.iterations());
  state.counters["load_ms"] = ms;
  state.counters["frame_budgets"] = ms / (1000.0 / 300);
  state.counters["frames"] = double(frames) / double(state.iterations());
  state.counters["longest_frame_ms"] = longest;
  Store::SetAppRoot({});
  fs::remove_all(data);
}

}  // namespace

BENCHMARK(BM_LevelLoad)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
