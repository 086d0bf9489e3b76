// How long a level start waits for its group: reading a group of three steps
// whose 24 part sprites are 256 x 256 PNGs, against the 3.33 ms frame budget.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "records/AssetIO.h"

namespace {

using namespace hl;

// Eight such sprites go into each of the three atlases; the seed shifts the red and blue channels,
// so parts of one step differ in their pixels.
SpritePtr Part(const std::string& name, int seed) {
  auto tex = std::make_shared<Texture>(256, 256, name);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      // An opaque disc around (128, 128): at y = 128, x = 9 gives 119 squared and is inside, while
      // x = 8 gives exactly 120 squared and stays transparent.
      bool inside = (x - 128) * (x - 128) + (y - 128) * (y - 128) < 120 * 120;
      // The casts wrap at 256: with seed 9, x = 255 gives red 264, stored as 8.
      tex->SetPixel(x, y, {uint8_t(x + seed), uint8_t(y), uint8_t(seed * 30), uint8_t(inside ? 255 : 0)});
    }
  auto s = std::make_shared<Sprite>();
  s->name = name;
  s->texture = tex;
  s->rect = {0, 0, 256, 256};
  return s;
}

std::filesystem::path WriteGroup() {
  // The process id keeps two runs at the same time out of each other's folder.
  auto root = std::filesystem::temp_directory_path() / ("hueloop_bench_assets_" + std::to_string(::getpid()));
  std::vector<LevelDataPPtr> levels;
  for (int step = 0; step < 3; ++step) {
    std::vector<ColorModel> colors;
    auto atlas = std::make_shared<SpriteAtlas>();
    for (int k = 0; k < 8; ++k) {
      ColorModel c;
      c.Color = {k / 8.0f, 0.5f, 1 - k / 8.0f, 1};
      c.ColorCount = 12;
      for (int t = 0; t < 12; ++t)
        c.Positions.emplace_back(Vec3{t * 0.1f, k * 0.1f, 0},
                                 std::vector<Vec3>(20, Vec3{t * 0.1f + 0.01f, k * 0.1f, 0}));
      colors.push_back(c);
      atlas->Add(Part(std::to_string(k + 1), k + step));
    }
    std::vector<std::vector<int>> columns(8, std::vector<int>(8, 0));
    auto level = std::make_shared<LevelDataP>();
    level->Init(8, 8, BoardMap::FromColumns(columns), colors, atlas, 20, step, std::nullopt, std::nullopt, false, {});
    levels.push_back(level);
  }
  AssetIO::WriteHeadLevelData(root, HeadLevelDataP(0, levels, Part("Linear", 0)));
  return root;
}

void BM_ReadGroup(benchmark::State& state) {
  auto root = WriteGroup();
  for (auto _ : state) benchmark::DoNotOptimize(AssetIO::ReadHeadLevelData(root, "LevelDataL0"));
  // This flag pair yields seconds per iteration divided by the value given, so a read of 10 ms
  // shows as about 3 budgets.
  state.counters["frame_budgets"] =
      benchmark::Counter(3.33e-3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_ReadGroup)->Unit(benchmark::kMillisecond);

}  // namespace
