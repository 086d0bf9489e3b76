// What a save costs the frame it happens in, against the 3.33 ms budget of
// 300 fps: the progress record of a player who finished all 40 groups of 25
// levels (the largest it grows), and the per-second analytics record.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "records/HeadLevelDatas.h"
#include "records/Save.h"
#include "services/FinishLevelData.h"

namespace {

using namespace hl;

HeadLevelDatas FullProgress() {
  HeadLevelDatas progress;
  for (int g = 0; g < 40; ++g)
    for (int l = 0; l < 25; ++l) progress.GetHeadLevelData(g, 25, g * 25).ChangeSimpleLevelData(g * 25 + l, 3, true);
  progress.CurrentHeadLevel = 40;
  progress.CurrentLevelNum = 1001;
  return progress;
}

void Budget(benchmark::State& state) {
  state.counters["frame_budgets"] =
      benchmark::Counter(3.33e-3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A data folder of its own, gone afterwards.
struct BenchFolder {
  BenchFolder() {
    Store::SetAppRoot(path);
  }
  ~BenchFolder() {
    Store::SetAppRoot({});
    std::filesystem::remove_all(path);
  }
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("hueloop_bench_save_" + std::to_string(::getpid()));
};

void BM_EncodeProgress(benchmark::State& state) {
  HeadLevelDatas progress = FullProgress();
  for (auto _ : state) benchmark::DoNotOptimize(NrbfWrite(progress));
  state.counters["bytes"] = double(NrbfWrite(progress).size());
  Budget(state);
}
BENCHMARK(BM_EncodeProgress)->Unit(benchmark::kMicrosecond);

void BM_DecodeProgress(benchmark::State& state) {
  std::string bytes = NrbfWrite(FullProgress());
  for (auto _ : state) {
    HeadLevelDatas progress;
    std::string why;
    benchmark::DoNotOptimize(NrbfRead(bytes, progress, why));
  }
  Budget(state);
}
BENCHMARK(BM_DecodeProgress)->Unit(benchmark::kMicrosecond);

// The whole save as the game makes it: encode, write, flush to the disk, rename.
void BM_SaveProgress(benchmark::State& state) {
  BenchFolder folder;
  HeadLevelDatas progress = FullProgress();
  for (auto _ : state) benchmark::DoNotOptimize(Save<HeadLevelDatas>::SaveGame(progress, "HEADLEVELDATA.dat"));
  Budget(state);
}
BENCHMARK(BM_SaveProgress)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SaveFinishLevelData(benchmark::State& state) {
  BenchFolder folder;
  FinishLevelData finish{12, "Level_12", 40, "easy", 1, 0, "normal", "", 37};
  for (auto _ : state) benchmark::DoNotOptimize(Save<FinishLevelData>::SaveGame(finish, "FLD.dat"));
  Budget(state);
}
BENCHMARK(BM_SaveFinishLevelData)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
