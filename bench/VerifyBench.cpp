// The content check at the size of a finished game: 200 levels made of the
// starter pictures, each level at 10 seeds, on 4 jobs.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "BenchContent.h"
#include "app/BotVerify.h"

namespace {

using namespace hl;
namespace fs = std::filesystem;

constexpr size_t kLevels = 200;
constexpr int kSeeds = 10;

void BM_Verify(benchmark::State& state) {
  const fs::path assets = bench::LevelsContent(kLevels);
  if (assets.empty()) {
    state.SkipWithError("the 200-level content does not build");
    return;
  }
  std::vector<int> levels;
  for (const BotVerify::ContentLevel& l : BotVerify::Content(assets)) levels.push_back(l.level);
  levels.resize(kLevels);
  AppOptions o;
  o.assets = assets.string();
  o.seeds = kSeeds;
  o.jobs = int(state.range(0));
  o.log = LogLevel::Error;
  int won = 0;
  for (auto _ : state) {
    std::vector<LevelStats> stats;
    if (!BotVerify::Play(o, levels, stats)) state.SkipWithError("verify could not play");
    won = 0;
    for (const LevelStats& s : stats) won += s.won;
  }
  state.counters["plays"] = double(levels.size() * kSeeds);
  state.counters["won"] = won;
}

}  // namespace

BENCHMARK(BM_Verify)->ArgName("jobs")->Arg(4)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
