#pragma once
// Everything the game draws by code instead of shipping artwork: shapes given
// by their signed distance, a canvas that paints them in layers, and the
// common sprites (rounded panels, discs, brushes, a white square). One home,
// so every edge is smoothed the same way.
#include <functional>
#include <string>
#include <vector>

#include "engine/Texture.h"

namespace hl {

// Signed distances, negative inside. On a canvas a square picture spans
// -0.5..0.5 with y up.
namespace sdf {
float Clamp01(float v);
float SmoothStep(float a, float b, float v);
// How much of a pixel a shape covers, its edge `pixels` away (< 0 inside):
// a one-pixel ramp across the edge.
float Coverage(float pixels);
float Circle(Vec2 p, Vec2 c, float r);
// A box around c with half sizes `half` and rounded corners.
float Box(Vec2 p, Vec2 c, Vec2 half, float radius = 0);
float Polygon(Vec2 p, const std::vector<Vec2>& v);
// A stroke from a to b with round ends, r its half width.
float Segment(Vec2 p, Vec2 a, Vec2 b, float r);
// A stroke through the points in turn.
float Polyline(Vec2 p, const std::vector<Vec2>& v, float r);
// A stroke along a circle from angle a0 to a1 (degrees, counter-clockwise).
float Arc(Vec2 p, Vec2 c, float radius, float a0, float a1, float r);
// An arrow head: a triangle with its tip at `tip`, pointing along `dir`.
float Head(Vec2 p, Vec2 tip, Vec2 dir, float length, float half);
// A union with a soft seam k wide.
float SmoothMin(float a, float b, float k);
// The corners of a star (or, with outer = inner, a regular polygon), the
// first point straight up unless turned (radians).
std::vector<Vec2> Star(int points, float outer, float inner, float turn = 0);
Vec2 Rotate(Vec2 p, float radians);
}  // namespace sdf

// A square picture painted from distance shapes.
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

// Common white shapes, tinted where they are used. Cached where asked by
// size: asking twice gives the same sprite.
class Shapes {
 public:
  // A rounded rectangle with nine-slice borders of the corner radius (pixels).
  static SpritePtr RoundedRect(int radius);
  // A rounded rectangle drawn at its size (pixels), not sliced: a pill when
  // the radius is half the height.
  static SpritePtr RoundedBox(int width, int height, float radius, std::string name);
  // A filled circle of the given diameter in pixels.
  static SpritePtr Circle(int diameter);
  // A 4 x 4 white square (flat fills, lines, particles).
  static SpritePtr White();
  // A brush: an opaque disc, its width / height set by the ratio (1: round).
  static TexturePtr DiscBrush(int size, float widthRatio = 1, float heightRatio = 1, bool soft = false);
  // The soft disc as a stamp growing to full size in `steps` even steps
  // leaves it when each step blends over the last: the brush whose single
  // stamp looks like that whole growth.
  static TexturePtr GrownDiscBrush(int size, float widthRatio, float heightRatio, int steps);
};

}  // namespace hl
