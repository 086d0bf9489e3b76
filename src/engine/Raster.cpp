/*
 * Draws each shape by working out how much of every nearby pixel it covers and handing that share
 * to Blend, which does all the pixel writing. Blend drops positions outside the texture and clamps
 * the coverage, so shapes may cross the border and pass values below 0 or above 1. It does not
 * mark the texture, so each shape does that once after its loops.
 */
#include "engine/Raster.h"

#include <algorithm>
#include <cmath>

namespace hl {

void Raster::Blend(int x, int y, Rgba8 c, float coverage) {
  if (x < 0 || y < 0 || x >= t_.Width() || y >= t_.Height()) return;
  const float a = std::clamp(coverage, 0.0f, 1.0f) * (c.a / 255.0f);
  if (a <= 0) return;
  Rgba8& d = t_.Pixels()[size_t(y) * size_t(t_.Width()) + size_t(x)];
  // Colours are not premultiplied, so the mix is divided by the new alpha. White at half coverage
  // over opaque black gives 127.5, rounded to 128; over a clear pixel it stays 255 and the alpha
  // becomes 128.
  const float da = d.a / 255.0f, oa = a + da * (1 - a);
  auto mix = [&](uint8_t s, uint8_t dst) {
    return uint8_t(std::lround(oa > 0 ? (s * a + dst * da * (1 - a)) / oa : 0));
  };
  d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), uint8_t(std::lround(oa * 255))};
}

void Raster::Rect(float x, float y, float w, float h, Rgba8 c) {
  const int x0 = int(std::floor(x)), y0 = int(std::floor(y)), x1 = int(std::ceil(x + w)), y1 = int(std::ceil(y + h));
  for (int py = y0; py < y1; ++py)
    for (int px = x0; px < x1; ++px) {
      const float cx = std::min(float(px + 1), x + w) - std::max(float(px), x);
      const float cy = std::min(float(py + 1), y + h) - std::max(float(py), y);
      // Each overlap is tested by itself: two negative ones would multiply into a positive
      // coverage.
      if (cx > 0 && cy > 0) Blend(px, py, c, cx * cy);
    }
  t_.MarkDirty();
}

void Raster::Line(Vec2 a, Vec2 b, float width, Rgba8 c) {
  const float r = width / 2;
  const int x0 = int(std::floor(std::min(a.x, b.x) - r - 1)), x1 = int(std::ceil(std::max(a.x, b.x) + r + 1));
  const int y0 = int(std::floor(std::min(a.y, b.y) - r - 1)), y1 = int(std::ceil(std::max(a.y, b.y) + r + 1));
  const float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  for (int py = y0; py <= y1; ++py)
    for (int px = x0; px <= x1; ++px) {
      const float qx = float(px) + 0.5f - a.x, qy = float(py) + 0.5f - a.y;
      // The clamp keeps the nearest point on the segment, which rounds the ends; a line of no
      // length becomes a dot.
      const float s = len2 > 0 ? std::clamp((qx * dx + qy * dy) / len2, 0.0f, 1.0f) : 0;
      const float d = std::hypot(qx - s * dx, qy - s * dy);
      // The edge fades over one pixel: with width 2, a centre 0.5 from the line gets 1, 1 away
      // gets 0.5, 1.5 away gets 0.
      Blend(px, py, c, r + 0.5f - d);
    }
  t_.MarkDirty();
}

void Raster::Ring(Vec2 centre, float radius, float width, Rgba8 c) {
  const float outer = radius + width / 2, inner = radius - width / 2;
  for (int py = int(centre.y - outer - 1); py <= int(centre.y + outer + 1); ++py)
    for (int px = int(centre.x - outer - 1); px <= int(centre.x + outer + 1); ++px) {
      const float d = std::hypot(float(px) + 0.5f - centre.x, float(py) + 0.5f - centre.y);
      // The weaker of the two edges decides: radius 10 and width 2 give full coverage at distance
      // 10 and 0.5 at 9 or 11.
      Blend(px, py, c, std::min(outer + 0.5f - d, d - inner + 0.5f));
    }
  t_.MarkDirty();
}

void Raster::Disc(Vec2 centre, float radius, Rgba8 c) {
  for (int py = int(centre.y - radius - 1); py <= int(centre.y + radius + 1); ++py)
    for (int px = int(centre.x - radius - 1); px <= int(centre.x + radius + 1); ++px)
      Blend(px, py, c, radius + 0.5f - std::hypot(float(px) + 0.5f - centre.x, float(py) + 0.5f - centre.y));
  t_.MarkDirty();
}

void Raster::Image(const Texture& source, PixelRect from, float x, float y, float w, float h) {
  if (from.Empty() || w <= 0 || h <= 0) return;
  // Nearest source pixel of each target pixel's centre: the tools' pictures
  // are shown at about their own size, and a chosen pixel keeps its colour.
  for (int py = int(std::floor(y)); py < int(std::ceil(y + h)); ++py)
    for (int px = int(std::floor(x)); px < int(std::ceil(x + w)); ++px) {
      // Edge pixels may have their centre outside the rectangle, so the index is clamped into the
      // source area.
      const int sx = from.x + std::clamp(int((float(px) + 0.5f - x) / w * float(from.w)), 0, from.w - 1);
      const int sy = from.y + std::clamp(int((float(py) + 0.5f - y) / h * float(from.h)), 0, from.h - 1);
      if (sx < 0 || sy < 0 || sx >= source.Width() || sy >= source.Height()) continue;
      const Rgba8 s = source.GetPixel(sx, sy);
      // The source alpha goes in as coverage, so the colour is made opaque or alpha would count
      // twice.
      Blend(px, py, {s.r, s.g, s.b, 255}, s.a / 255.0f);
    }
  t_.MarkDirty();
}

void Raster::Text(std::string_view text, Vec2 at, int pixelSize, Rgba8 c, TextAnchor anchor) {
  const TexturePtr glyphs = Font::Render(text, pixelSize, 0, anchor);
  if (!glyphs) return;
  const int x0 = int(std::lround(at.x - AnchorX(anchor) * float(glyphs->Width())));
  // Rows run downward while AnchorY counts up from the box's bottom: 1 puts the top row at at.y, 0
  // puts the bottom edge there.
  const int y0 = int(std::lround(at.y - (1 - AnchorY(anchor)) * float(glyphs->Height())));
  for (int y = 0; y < glyphs->Height(); ++y)
    for (int x = 0; x < glyphs->Width(); ++x) Blend(x0 + x, y0 + y, c, glyphs->GetPixel(x, y).a / 255.0f);
  t_.MarkDirty();
}

}  // namespace hl
