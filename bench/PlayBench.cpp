// Headless play: the bot plays the content's first ten levels from a fresh
// launch, at the 1/60 s step of a window, as a multiple of real time
// (seconds of game time per second of wall time): drawing off, and drawing
// every frame as a window does, at 540 x 960. play_x counts the levels' own
// time only, run_x the whole run with the launch.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "app/App.h"
#include "app/BotReport.h"
#include "engine/Time.h"

namespace {

using namespace hl;
namespace fs = std::filesystem;

constexpr int kLevels = 10;

void BM_HeadlessPlay(benchmark::State& state) {
  const bool draw = state.range(0) != 0;
  const fs::path data = fs::temp_directory_path() / ("hueloop_bench_play_" + std::to_string(::getpid()));
  double game = 0, play = 0, runGame = 0, wall = 0;
  int levels = 0;
  for (auto _ : state) {
    fs::remove_all(data);
    AppOptions o;
    o.headless = true;
    o.autoplay = true;
    o.levels = kLevels;
    o.seed = 7;
    o.dataDir = data.string();
    o.analytics = false;
    o.log = LogLevel::Error;
    o.width = 540;
    o.height = 960;
    o.draw = draw;
    App app(o);
    const auto t0 = std::chrono::steady_clock::now();
    if (app.Run() != 0) state.SkipWithError("the bot's run failed");
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    runGame += Time::UnscaledTimeSinceStart();
    for (const BotReport::Level& l : app.GetReport()->GetLevels()) {
      game += l.seconds;
      play += l.wallSeconds;
      levels += l.result == "won" || l.result == "lost";
    }
  }
  state.counters["play_x"] = game / play;
  state.counters["run_x"] = runGame / wall;
  state.counters["levels_per_min"] = double(levels) / (wall / 60);
  fs::remove_all(data);
}

}  // namespace

BENCHMARK(BM_HeadlessPlay)->ArgName("draw")->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(2);
