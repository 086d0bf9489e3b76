#include "app/BotVerify.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>

#include "app/App.h"
#include "app/BotReport.h"
#include "engine/Log.h"
#include "flow/AssetIO.h"

namespace hl {
namespace {

struct LevelResult {
  int level = 0;
  int won = 0;
  std::vector<int> movesLeft;   // of each win
  std::vector<std::string> failures;  // what the other seeds ended in
};

// One seed of one level, from a fresh data folder.
void PlayOnce(const AppOptions& base, const std::filesystem::path& data, int level, uint64_t seed, LevelResult& result) {
  std::filesystem::remove_all(data);
  AppOptions o;
  o.headless = true;
  o.autoplay = true;
  o.levels = 1;
  o.level = level;
  o.seed = seed;
  o.assets = base.assets;
  o.dataDir = data.string();
  o.log = base.log;
  o.analytics = false;
  App app(o);
  const int code = app.Run();
  const BotReport* report = app.GetReport();
  const auto& levels = report ? report->GetLevels() : std::vector<BotReport::Level>{};
  auto played = std::find_if(levels.begin(), levels.end(),
                             [](const BotReport::Level& l) { return l.result == "won" || l.result == "lost"; });
  if (code == 0 && played != levels.end() && played->result == "won") {
    ++result.won;
    result.movesLeft.push_back(played->movesGiven - played->moves);
    return;
  }
  std::string why = "seed " + std::to_string(seed) + ": ";
  if (played != levels.end()) why += played->result + (played->reason.empty() ? "" : " (" + played->reason + ")");
  else if (!levels.empty()) why += levels.back().result + (levels.back().reason.empty() ? "" : ": " + levels.back().reason);
  else why += "no level was played";
  result.failures.push_back(why);
}

}  // namespace

int BotVerify::Run(const AppOptions& options, std::ostream& out) {
  const auto started = std::chrono::steady_clock::now();
  AppOptions base = options;
  base.assets = App::AssetsDir(options).string();
  std::vector<int> levels;
  try {
    std::set<int> numbers;
    const auto map = AssetIO::ReadLevelMap(base.assets);
    for (int id = 0; id < int(map->LevelNumsDatas.size()); ++id) {
      const auto group = AssetIO::ReadHeadLevelData(base.assets, AssetIO::HeadLevelDataId(id));
      for (const LevelDataPPtr& step : group->GetLevelDataPs()) numbers.insert(step->GetLevelNum());
    }
    levels.assign(numbers.begin(), numbers.end());
  } catch (const AssetError& e) {
    Log::Error(e.what());
    return 1;
  }
  if (levels.empty()) {
    Log::Error(base.assets + ": the content has no levels");
    return 1;
  }
  const auto scratch = std::filesystem::temp_directory_path() / ("hueloop-verify-" + std::to_string(::getpid()));
  const uint64_t firstSeed = options.seed.value_or(1);

  std::vector<LevelResult> results;
  int errors = 0;
  for (int level : levels) {
    LevelResult r;
    r.level = level;
    for (int s = 0; s < options.seeds; ++s) PlayOnce(base, scratch, level, firstSeed + uint64_t(s), r);
    char line[160];
    if (r.won > 0) {
      const auto [low, high] = std::minmax_element(r.movesLeft.begin(), r.movesLeft.end());
      double mean = 0;
      for (int m : r.movesLeft) mean += m;
      mean /= double(r.movesLeft.size());
      std::snprintf(line, sizeof line, "level %d: won %d of %d (%.0f %%), moves left %.1f on average (%d to %d)", level,
                    r.won, options.seeds, 100.0 * r.won / options.seeds, mean, *low, *high);
    } else {
      ++errors;
      std::snprintf(line, sizeof line, "level %d: error: won at none of %d seeds", level, options.seeds);
    }
    out << line << '\n';
    for (const std::string& f : r.failures) out << "  " << f << '\n';
    results.push_back(std::move(r));
  }
  std::filesystem::remove_all(scratch);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  out << "verify: " << levels.size() - size_t(errors) << " of " << levels.size() << " levels won at some seed, "
      << options.seeds << " seeds each, in " << int(seconds * 10) / 10.0 << " s\n";

  if (!options.report.empty()) {
    nlohmann::ordered_json j = nlohmann::ordered_json::array();
    for (const LevelResult& r : results)
      j.push_back({{"level", r.level}, {"seeds", options.seeds}, {"won", r.won}, {"movesLeft", r.movesLeft},
                   {"failures", r.failures}});
    std::ofstream file(options.report, std::ios::binary | std::ios::trunc);
    file << j.dump(1) << '\n';
    if (!file) {
      Log::Error(options.report + ": cannot be written");
      return 1;
    }
  }
  return errors ? 1 : 0;
}

}  // namespace hl
