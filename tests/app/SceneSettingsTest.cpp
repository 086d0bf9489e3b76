#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/SceneSettings.h"

using namespace hl;
namespace fs = std::filesystem;

TEST(SceneSettings, TheFileOverridesWhatItSetsAndNothingElse) {
  const fs::path file = fs::temp_directory_path() / ("hl_scene_" + std::to_string(getpid()) + ".json");
  const GameEntryPoint::Settings defaults;
  const struct {
    const char* text;  // nullptr: no file
    int openLevelCount;
  } cases[] = {
      {nullptr, defaults.openLevelCount},
      {"{}", defaults.openLevelCount},
      {R"({"GameEntryPoint": {"_openLevelCount": 3}})", 3},
      {R"({"GameEntryPoint": {"_openLevelCount": "3"}})", defaults.openLevelCount},
      {R"({"GameEntryPoint": {"_openLevelCount": 3)", defaults.openLevelCount},
      {"[1, 2]", defaults.openLevelCount},
  };
  for (const auto& c : cases) {
    fs::remove(file);
    if (c.text) std::ofstream(file) << c.text;
    const SceneSettings s = SceneSettings::Load(file);
    EXPECT_EQ(s.gameEntryPoint.openLevelCount, c.openLevelCount) << (c.text ? c.text : "no file");
    EXPECT_EQ(s.gameEntryPoint.levelCount, defaults.levelCount);
  }
  fs::remove(file);
}

TEST(SceneSettings, TheHintWaitsThePositiveGapTheFileGives) {
  const fs::path file = fs::temp_directory_path() / ("hl_scene_gap_" + std::to_string(getpid()) + ".json");
  const float kDefault = SoftTutorial::Settings{}.invokeGap;
  const struct {
    const char* text;
    float invokeGap;
  } cases[] = {
      {"{}", kDefault},
      {R"({"SoftTutorial": {"_invokeGap": 2.5}})", 2.5f},
      {R"({"SoftTutorial": {"_invokeGap": 0}})", kDefault},
      {R"({"SoftTutorial": {"_invokeGap": "soon"}})", kDefault},
  };
  for (const auto& c : cases) {
    std::ofstream(file) << c.text;
    EXPECT_EQ(SceneSettings::Load(file).softTutorial.invokeGap, c.invokeGap) << c.text;
  }
  fs::remove(file);
}
