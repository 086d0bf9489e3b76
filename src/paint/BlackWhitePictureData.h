#pragma once
// One black-and-white picture per level group, in level-map row order; the map
// shows it for a group that has no screenshot yet. Read from its file only
// while a map item shows it.
#include <vector>

#include "engine/LazySprite.h"

namespace hl {

struct BlackWhitePictureData {
  std::vector<LazySprite> BlackWhiteSprites;
};

}  // namespace hl
