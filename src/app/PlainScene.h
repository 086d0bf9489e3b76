#pragma once
// A stand-in for the game until it is built into the scene: a camera, the
// board playing one level below with its group's picture above, and a mark
// that follows the finger while it is down.
#include <filesystem>

#include "engine/Node.h"

namespace hl {

class PlainScene {
 public:
  static void Build(Node& root, const std::filesystem::path& assets, int level);
};

}  // namespace hl
