#pragma once
// The scene's settings: each component's struct with the code's own
// defaults, overridden by what the assets' scene.json sets. The file has one
// section per component, named after it, with the component's field names as
// keys: {"Board": {"_refreshCellSpeed": 0.4}}.
#include <filesystem>

#include "app/Difficulty.h"
#include "board/Board.h"
#include "engine/Audio.h"
#include "flow/GameEntryPoint.h"
#include "tutorial/SoftTutorial.h"
#include "ui/GUIIniter.h"
#include "ui/SoundCues.h"

namespace hl {

struct SceneSettings {
  static constexpr const char* kFileName = "scene.json";

  // Its level count comes from the content (GameScene), not from the file.
  GameEntryPoint::Settings gameEntryPoint;
  Board::Settings board;  // with the cells, the chain and the picture
  GUIIniter::Settings gui;
  SoftTutorial::Settings softTutorial;
  SoundCues::Settings soundCues;
  AudioSettings audio;
  DifficultySettings difficulty;  // the bands `hueloop verify` holds each level to

  // The defaults when the file is missing. What the file gets wrong is
  // reported with the file and the key, and the default stays: a file that
  // cannot be read, a section or key the game does not know, a value of the
  // wrong kind or out of range.
  static SceneSettings Load(const std::filesystem::path& file);
};

}  // namespace hl
