#pragma once
// Plain drawing into a texture for the tools' pictures (charts, previews):
// filled rectangles, lines and discs with soft edges, scaled copies and
// text, each blended over what is there.
#include <string_view>

#include "engine/Font.h"
#include "engine/Texture.h"

namespace hl {

class Raster {
 public:
  explicit Raster(Texture& target) : t_(target) {}

  // x, y from the top-left corner, in pixels.
  void Rect(float x, float y, float w, float h, Rgba8 c);
  void Line(Vec2 a, Vec2 b, float width, Rgba8 c);
  void Disc(Vec2 centre, float radius, Rgba8 c);
  void Ring(Vec2 centre, float radius, float width, Rgba8 c);
  // The source scaled into the rectangle, its own alpha kept.
  void Image(const Texture& source, PixelRect from, float x, float y, float w, float h);
  // Tinted text placed by the anchor's point of its box at `at`.
  void Text(std::string_view text, Vec2 at, int pixelSize, Rgba8 c, TextAnchor anchor = TextAnchor::MiddleCenter);

 private:
  void Blend(int x, int y, Rgba8 c, float coverage);

  Texture& t_;
};

}  // namespace hl
