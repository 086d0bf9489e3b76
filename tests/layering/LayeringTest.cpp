// The game's layers, from the ground up: engine, records (level data, saves,
// the asset format and each subsystem's plain data headers), services,
// board, paint, tutorial, ui, the level flow, tools, app. A file includes
// its own layer and those below; an include that runs upward is a fault
// unless exceptions.txt lists it, and that list only shrinks: an entry the
// code no longer needs fails the test too, so it is struck when it goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kOrder = {"engine", "records", "services", "board", "paint",
                                         "tutorial", "ui", "flow", "tools", "app"};

// Plain data kept beside the subsystem that fills it.
const std::set<std::string> kDataHeaders = {
    "board/CellStatus.h",   "board/BoostsData.h",    "paint/BlackWhitePictureData.h", "paint/Brushinfo.h",
    "paint/BrushVariable.h", "paint/ColorCurve.h",   "paint/ColorData.h",             "paint/ColorGroup.h",
    "paint/LevelData.h",    "paint/LevelPointData.h", "paint/PaintLevelData.h",       "paint/PositionsData.h",
    "services/FinishLevelData.h", "tutorial/TutorialData.h", "ui/ColorType.h",        "ui/TaskData.h"};

// A path under src/ ("board/Board.h") to its layer's index.
size_t Layer(const std::string& path) {
  const std::string layer = kDataHeaders.count(path) ? "records" : path.substr(0, path.find('/'));
  return size_t(std::find(kOrder.begin(), kOrder.end(), layer) - kOrder.begin());
}

std::vector<std::string> UpwardIncludes() {
  const fs::path src = fs::path(HUELOOP_SOURCE_DIR) / "src";
  const std::regex include(R"(^\s*#\s*include\s*"([a-z]+/[^"]+)\")");
  std::vector<std::string> up;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    const std::string file = fs::relative(entry.path(), src).generic_string();
    std::ifstream in(entry.path());
    std::smatch m;
    for (std::string line; std::getline(in, line);)
      if (std::regex_search(line, m, include) && Layer(m[1]) < kOrder.size() && Layer(m[1]) > Layer(file))
        up.push_back(file + " -> " + m[1].str());
  }
  std::sort(up.begin(), up.end());
  return up;
}

std::set<std::string> Listed() {
  std::ifstream in(fs::path(HUELOOP_SOURCE_DIR) / "tests/layering/exceptions.txt");
  std::set<std::string> listed;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') listed.insert(line);
  return listed;
}

TEST(Layering, EveryUpwardIncludeIsAListedException) {
  const std::set<std::string> listed = Listed();
  std::ostringstream unlisted;
  for (const std::string& edge : UpwardIncludes())
    if (!listed.count(edge)) unlisted << edge << "\n";
  EXPECT_EQ(unlisted.str(), "") << "these includes run up the layers; reach the higher layer through an interface "
                                   "it or src/app implements instead";
}

TEST(Layering, TheExceptionListOnlyShrinks) {
  const std::vector<std::string> up = UpwardIncludes();
  std::ostringstream gone;
  for (const std::string& edge : Listed())
    if (!std::binary_search(up.begin(), up.end(), edge)) gone << edge << "\n";
  EXPECT_EQ(gone.str(), "") << "no longer in the code: strike these from tests/layering/exceptions.txt";
}

TEST(Layering, EveryFolderHasALayer) {
  for (const auto& entry : fs::directory_iterator(fs::path(HUELOOP_SOURCE_DIR) / "src")) {
    if (!entry.is_directory()) continue;
    EXPECT_LT(Layer(entry.path().filename().string() + "/x.h"), kOrder.size()) << entry.path();
  }
}

}  // namespace
