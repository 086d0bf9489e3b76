#pragma once
// The pictures of water, drawn once: the four shapes a place of water takes
// as it merges with its neighbours, and the drop that flies into the picture.
// All white, tinted with the water's colour; a shape spans one world unit.
#include <memory>

#include "engine/Texture.h"

namespace hl {

struct WaterArt {
  SpritePtr Square;    // joined on every side
  SpritePtr Circle;    // alone
  SpritePtr OneRound;  // only the bottom-left corner curved
  SpritePtr TwoRound;  // the left side curved: bottom-left and top-left corners
  SpritePtr Drop;

  // Made on first use, then shared.
  static std::shared_ptr<const WaterArt> Make();
  // Afresh (from the baked art where there is some).
  static std::shared_ptr<const WaterArt> Draw();
};

}  // namespace hl
