#pragma once
// The brush chosen for one part's texture.
#include "engine/Texture.h"

namespace hl {

struct Brushinfo {
  TexturePtr BrushTexture;  // the growing stamp
  float Scale = 1;          // multiplies the target's radius
};

}  // namespace hl
