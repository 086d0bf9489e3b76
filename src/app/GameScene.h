#pragma once
// The game's one scene: the camera, the level screen's canvas with the board
// area, the board and its input, the asset loader, the saves, analytics and
// ads, the keyed routines and the level flow that drives them all.
#include <filesystem>

#include "engine/Node.h"

namespace hl {

class GameEntryPoint;

class GameScene {
 public:
  // The data folder must be set first: saves, analytics and ads read it as
  // they are made. The flow is built but not started.
  static GameEntryPoint& Build(Node& root, const std::filesystem::path& assets, bool analytics);
};

}  // namespace hl
