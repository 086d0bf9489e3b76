// The content check at the size of a finished game: 200 levels made of the
// starter pictures, each level at 10 seeds, on 4 jobs. The content is built
// once into the temp folder and kept for the next run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/BotVerify.h"
#include "tools/ContentBuild.h"

namespace {

using namespace hl;
namespace fs = std::filesystem;

constexpr size_t kLevels = 200;
constexpr int kSeeds = 10;

// The starter groups again and again, each copy a group of its own on the
// map, until the content has kLevels levels; empty when it cannot be built.
fs::path BigContent() {
  const fs::path root = fs::temp_directory_path() / "hueloop_bench_verify_200";
  const fs::path assets = root / "assets";
  if (fs::exists(assets / "LevelMap.json") && BotVerify::Content(assets).size() >= kLevels) return assets;
  const fs::path source = HUELOOP_CONTENT_DIR;
  fs::remove_all(root);
  fs::create_directories(root / "content" / "groups");
  fs::copy(source / "pictures", root / "content" / "pictures", fs::copy_options::recursive);
  fs::copy(source / "scene.json", root / "content" / "scene.json");
  nlohmann::json map = nlohmann::json::parse(std::ifstream(source / "map.json"));
  const nlohmann::json rows = map["groups"];
  map["groups"] = nlohmann::json::array();
  size_t levels = 0;
  for (int copy = 0; levels < kLevels; ++copy)
    for (const nlohmann::json& row : rows) {
      const std::string name = row["group"].get<std::string>();
      const nlohmann::json group = nlohmann::json::parse(std::ifstream(source / "groups" / (name + ".json")));
      for (const nlohmann::json& level : group["levels"]) levels += !level.value("stage", false);
      nlohmann::json copied = row;
      copied["group"] = name + "_" + std::to_string(copy);
      map["groups"].push_back(copied);
      std::ofstream(root / "content" / "groups" / (copied["group"].get<std::string>() + ".json")) << group.dump(1);
      if (levels >= kLevels) break;
    }
  std::ofstream(root / "content" / "map.json") << map.dump(1);
  try {
    ContentBuild::Build(root / "content", assets);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return {};
  }
  return assets;
}

void BM_Verify(benchmark::State& state) {
  const fs::path assets = BigContent();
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
