#pragma once
// The scene's settings: each component's struct with the code's own
// defaults, overridden by what the assets' scene.json sets.
#include <filesystem>

#include "flow/GameEntryPoint.h"
#include "tutorial/SoftTutorial.h"

namespace hl {

struct SceneSettings {
  static constexpr const char* kFileName = "scene.json";

  // Its level count comes from the content (GameScene), not from the file.
  GameEntryPoint::Settings gameEntryPoint;
  SoftTutorial::Settings softTutorial;

  // The defaults when the file is missing; a file that cannot be read is
  // reported and the defaults stay.
  static SceneSettings Load(const std::filesystem::path& file);
};

}  // namespace hl
