/*
 * Builds benchmark assets of a requested size by repeating the source map's groups until a
 * stopping test is met, then running the content build on the result. The two public functions
 * differ only in the folder tag and the test they hand to the shared routine, which counts groups
 * and levels as it goes. A marker file written last lets a later call return the finished assets
 * without building.
 */
#include "BenchContent.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "tools/ContentBuild.h"

namespace hl::bench {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Copies groups until `enough` says the content is done; `tag` names the
// folder, so each size is built once.
fs::path Make(const std::string& tag, const std::function<bool(size_t groups, size_t levels)>& enough) {
  const fs::path root = fs::temp_directory_path() / ("hueloop_bench_" + tag);
  const fs::path assets = root / "assets";
  // Only the marker is checked, not the source: after a content change the folder has to be
  // deleted to get a new build.
  if (fs::exists(root / "built")) return assets;
  const fs::path source = HUELOOP_CONTENT_DIR;
  // Clears what an unfinished build left, as copying scene.json onto an existing file would throw.
  fs::remove_all(root);
  fs::create_directories(root / "content" / "groups");
  fs::copy(source / "pictures", root / "content" / "pictures", fs::copy_options::recursive);
  fs::copy(source / "scene.json", root / "content" / "scene.json");
  Json map = Json::parse(std::ifstream(source / "map.json"));
  const Json rows = map["groups"];
  map["groups"] = Json::array();
  size_t levels = 0;
  for (int copy = 0; !enough(map["groups"].size(), levels); ++copy)
    for (const Json& row : rows) {
      const std::string name = row["group"].get<std::string>();
      const Json group = Json::parse(std::ifstream(source / "groups" / (name + ".json")));
      // Entries flagged as stage are not counted; a level without the flag counts.
      for (const Json& level : group["levels"]) levels += !level.value("stage", false);
      Json copied = row;
      // Sides follow the new position, not the source row: the third group has index 2, so it goes
      // left, and a shift of 120 becomes -120.
      const bool left = map["groups"].size() % 2 == 0;
      copied["group"] = name + "_" + std::to_string(copy);
      copied["direction"] = left ? "Left" : "Right";
      copied["contentShift"] = std::abs(row["contentShift"].get<int>()) * (left ? -1 : 1);
      map["groups"].push_back(copied);
      std::ofstream(root / "content" / "groups" / (copied["group"].get<std::string>() + ".json")) << group.dump(1);
      // Tested after each whole group, so a pass can stop midway, and the level total can end
      // above the number asked for.
      if (enough(map["groups"].size(), levels)) break;
    }
  std::ofstream(root / "content" / "map.json") << map.dump(1);
  try {
    ContentBuild::Build(root / "content", assets);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return {};
  }
  std::ofstream(root / "built") << "done\n";
  return assets;
}

}  // namespace

fs::path GroupsContent(size_t groups) {
  return Make(std::to_string(groups) + "_groups", [groups](size_t g, size_t) { return g >= groups; });
}

fs::path LevelsContent(size_t levels) {
  return Make(std::to_string(levels) + "_levels", [levels](size_t, size_t l) { return l >= levels; });
}

}  // namespace hl::bench
