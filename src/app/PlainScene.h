#pragma once
// A stand-in for the game until it is built into the scene: a camera, the
// picture's frame above, a board of coloured dots below, and a mark that
// follows the finger while it is down.
#include "engine/Node.h"

namespace hl {

class PlainScene {
 public:
  static void Build(Node& root);
};

}  // namespace hl
