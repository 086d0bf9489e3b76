#pragma once
// One black-and-white picture per level group, in level-map row order; the map
// shows it for a group that has no screenshot yet.
#include <vector>

#include "engine/Texture.h"

namespace hl {

struct BlackWhitePictureData {
  std::vector<SpritePtr> BlackWhiteSprites;
};

}  // namespace hl
