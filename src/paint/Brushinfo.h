#pragma once
// The brush chosen for one part's texture.
#include <memory>

#include "engine/Texture.h"

namespace hl {

struct Brushinfo {
  std::shared_ptr<Texture> BrushTexture;  // the growing stamp
  float Scale = 1;                        // multiplies the target's radius
};

}  // namespace hl
