#pragma once
// Pictures drawn by code, so no artwork ships for icons and markers: shapes
// are given by their signed distance (negative inside) in sprite units, where
// the square picture spans -0.5..0.5 with y up, and painted in layers with
// antialiased edges.
#include <functional>
#include <string>
#include <vector>

#include "engine/Texture.h"

namespace hl {

namespace sdf {
float Clamp01(float v);
float SmoothStep(float a, float b, float v);
float Circle(Vec2 p, Vec2 c, float r);
// A box around c with half sizes `half` and rounded corners.
float Box(Vec2 p, Vec2 c, Vec2 half, float radius = 0);
float Polygon(Vec2 p, const std::vector<Vec2>& v);
// A stroke from a to b with round ends, r its half width.
float Segment(Vec2 p, Vec2 a, Vec2 b, float r);
// A union with a soft seam k wide.
float SmoothMin(float a, float b, float k);
// The corners of a star (or, with outer = inner, a regular polygon), the
// first point straight up unless turned (radians).
std::vector<Vec2> Star(int points, float outer, float inner, float turn = 0);
Vec2 Rotate(Vec2 p, float radians);
}  // namespace sdf

class SdfCanvas {
 public:
  using Shape = std::function<float(Vec2)>;
  // The colour at a point inside, d its distance (to shade towards the edge).
  using Paint = std::function<Color(Vec2 p, float d)>;

  explicit SdfCanvas(int size = 128) : size_(size), px_(size_t(size) * size) {}

  // Straight-alpha layers, each drawn over the ones before.
  void Layer(const Shape& shape, const Paint& paint);
  void Layer(const Shape& shape, Color color);

  // The picture as a sprite `units` world units (UI: hundreds of pixels) across.
  SpritePtr Finish(std::string name, float units = 1) const;

 private:
  int size_;
  std::vector<Color> px_;
};

}  // namespace hl
