#pragma once
// Soft-edged white shapes made in code, for UI panels, dots and brushes.
// Cached: asking twice gives the same sprite.
#include "engine/Texture.h"

namespace hl {

class Shapes {
 public:
  // A rounded rectangle with nine-slice borders of the corner radius (pixels).
  static SpritePtr RoundedRect(int radius);
  // A filled circle of the given diameter in pixels.
  static SpritePtr Circle(int diameter);
  // A 4 x 4 white square (flat fills, lines, particles).
  static SpritePtr White();
  // A brush: an opaque disc, its width / height set by the ratio (1: round).
  static TexturePtr DiscBrush(int size, float widthRatio = 1, float heightRatio = 1, bool soft = false);
};

}  // namespace hl
