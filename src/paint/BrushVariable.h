#pragma once
// One brush variant, chosen by the shape of the part texture it paints: used
// when the texture's longer side divided by its height is H and divided by its
// width is W (integer division).
#include "engine/Texture.h"

namespace hl {

struct BrushVariable {
  TexturePtr BrushTexture;
  int H = 0;
  int W = 0;
};

}  // namespace hl
