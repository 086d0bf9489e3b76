#pragma once
// The painter behind the board's hand-drawn sprites: shapes given as signed
// distances (sprite units, the sprite spanning -0.5..0.5 with y up, negative
// inside), layered with antialiased edges into a square texture.
#include <functional>
#include <string>
#include <vector>

#include "engine/Texture.h"
#include "engine/Types.h"

namespace hl {

float Clamp01(float v);
float SmoothStep(float a, float b, float v);
float SdCircle(Vec2 p, Vec2 c, float r);
float SdBox(Vec2 p, Vec2 c, Vec2 half, float radius);
float SdPolygon(Vec2 p, const std::vector<Vec2>& v);
// Distance to the segment a-b.
float SdSegment(Vec2 p, Vec2 a, Vec2 b);
float SmoothMin(float a, float b, float k);

class ArtCanvas {
 public:
  using Sdf = std::function<float(Vec2)>;
  using Paint = std::function<Color(Vec2 p, float d)>;

  static constexpr int kSize = 128;  // pixels across a sprite

  explicit ArtCanvas(int size = kSize) : size_(size), px_(size_t(size) * size_t(size)) {}

  // Straight-alpha layers drawn over each other.
  void Layer(const Sdf& sdf, const Paint& paint);
  void Layer(const Sdf& sdf, Color color);
  // The sprite, `units` world units across.
  SpritePtr Finish(std::string name, float units = 1) const;

 private:
  int size_;
  std::vector<Color> px_;
};

}  // namespace hl
