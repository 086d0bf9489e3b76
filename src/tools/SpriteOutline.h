#pragma once
// The outline polygon of a sprite's opaque pixels, in world units around the
// sprite's pivot: closed paths traced along pixel edges and simplified.
#include <vector>

#include "engine/Texture.h"
#include "engine/Types.h"

namespace hl {

class SpriteOutline {
 public:
  // Pixels with alpha at or above the threshold count as opaque.
  static SpriteOutline FromSprite(const Sprite& sprite, uint8_t alphaThreshold = 128, float tolerancePixels = 0.75f);
  explicit SpriteOutline(std::vector<std::vector<Vec2>> paths = {});

  const std::vector<std::vector<Vec2>>& GetPaths() const { return paths_; }
  int GetPathCount() const { return int(paths_.size()); }
  bool IsEmpty() const { return paths_.empty(); }
  Rect GetBounds() const { return bounds_; }
  // Even-odd over every path, so holes stay outside.
  bool OverlapPoint(Vec2 point) const;

 private:
  std::vector<std::vector<Vec2>> paths_;
  Rect bounds_;
};

}  // namespace hl
