/*
 * Draws shapes into textures by turning signed distances into pixel coverage. The sdf functions
 * measure how far a point is from an edge; SdfCanvas evaluates them at each pixel centre, blends
 * the painted layers in float colours and converts to bytes only in Finish. The ready-made sprites
 * and brushes skip the canvas and write white pixels whose alpha holds the shape. RoundedRect,
 * Circle and White keep what they build and hand out the same sprite again, while the other makers
 * build anew on each call.
 */
#include "engine/Shapes.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace hl {

namespace sdf {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Takes a > b as well, for a falling ramp, but not a equal to b, which would divide by zero. From
// 0 to 1, v = 0.25 gives 0.15625.
float SmoothStep(float a, float b, float v) {
  float t = Clamp01((v - a) / (b - a));
  return t * t * (3 - 2 * t);
}

// On the edge itself this is 0.5; half a pixel inside it reaches 1, half a pixel outside 0.
float Coverage(float pixels) { return Clamp01(0.5f - pixels); }

float Circle(Vec2 p, Vec2 c, float r) { return (p - c).Length() - r; }

float Box(Vec2 p, Vec2 c, Vec2 half, float radius) {
  // The box is shrunk by the radius, and the radius taken off again at the end, which rounds the
  // corners. The radius should not exceed the smaller half size.
  Vec2 q{std::fabs(p.x - c.x) - half.x + radius, std::fabs(p.y - c.y) - half.y + radius};
  Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  // The first term counts only inside the shrunken box, the second only outside it.
  return std::min(std::max(q.x, q.y), 0.0f) + outside.Length() - radius;
}

float Polygon(Vec2 p, const std::vector<Vec2>& v) {
  float d = (p - v[0]).Dot(p - v[0]);
  float s = 1;
  // j trails i and starts at the last corner, which closes the outline. The list must not be
  // empty.
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    Vec2 e = v[j] - v[i], w = p - v[i];
    Vec2 b = w - e * Clamp01(w.Dot(e) / e.Dot(e));
    d = std::min(d, b.Dot(b));
    bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    // Flips the sign for each edge crossed by a ray from p to the right, so an odd count means
    // inside, whichever way the corners run. Pairing >= with < keeps a corner level with p from
    // counting twice.
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

float Segment(Vec2 p, Vec2 a, Vec2 b, float r) {
  const Vec2 pa = p - a, ba = b - a;
  const float h = Clamp01(pa.Dot(ba) / ba.Dot(ba));
  return (pa - ba * h).Length() - r;
}

float Polyline(Vec2 p, const std::vector<Vec2>& v, float r) {
  // Stays this far away when there are fewer than two points, so nothing is drawn.
  float d = 1e9f;
  for (size_t i = 1; i < v.size(); ++i) d = std::min(d, Segment(p, v[i - 1], v[i], r));
  return d;
}

float Arc(Vec2 p, Vec2 c, float radius, float a0, float a1, float r) {
  constexpr float kPi = 3.14159265f;
  const Vec2 q = p - c;
  // atan2 gives -180 to 180, and the loop only raises it: for an arc from 200 to 300, straight
  // down goes from -90 to 270 and falls within. So a0 should be -180 or more.
  float a = std::atan2(q.y, q.x) * 180 / kPi;
  while (a < a0) a += 360;
  if (a <= a1) return std::fabs(q.Length() - radius) - r;
  auto at = [&](float deg) { return c + Vec2{std::cos(deg * kPi / 180), std::sin(deg * kPi / 180)} * radius; };
  // Past either end the nearer end point counts, which makes the caps round.
  return std::min((p - at(a0)).Length(), (p - at(a1)).Length()) - r;
}

float Head(Vec2 p, Vec2 tip, Vec2 dir, float length, float half) {
  // dir may have any length but zero; n is dir turned a quarter, along the base.
  const Vec2 d = dir / dir.Length(), n{-d.y, d.x}, base = tip - d * length;
  return Polygon(p, {tip, base + n * half, base - n * half});
}

float SmoothMin(float a, float b, float k) {
  // Once a and b differ by k or more, h is 0 or 1 and the result is the plain minimum. The seam is
  // deepest where they are equal, by k / 4: 0.1 for k = 0.4.
  float h = Clamp01(0.5f + 0.5f * (b - a) / k);
  return b + (a - b) * h - k * h * (1 - h);
}

std::vector<Vec2> Star(int points, float outer, float inner, float turn) {
  constexpr float kPi = 3.14159265f;
  std::vector<Vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    float r = i % 2 ? inner : outer;
    // Corners are half a point apart: 5 points give 10 corners, 36 degrees from one to the next,
    // outer and inner in turn.
    float a = kPi / 2 + turn + kPi * float(i) / float(points);
    v.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return v;
}

Vec2 Rotate(Vec2 p, float a) { return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)}; }

}  // namespace sdf

namespace {

void Over(Color& dst, Color src) {
  float a = src.a + dst.a * (1 - src.a);
  // Both colours are fully clear; returning here also avoids dividing by zero.
  if (a <= 0) return;
  auto mix = [&](float s, float d) { return (s * src.a + d * dst.a * (1 - src.a)) / a; };
  dst = {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), a};
}

uint8_t Alpha(float pixels) { return uint8_t(std::lround(sdf::Coverage(pixels) * 255)); }

// White, its alpha the coverage of a rounded rectangle filling w x h pixels.
TexturePtr RoundedTexture(int w, int h, float radius, const char* name) {
  auto tex = std::make_shared<Texture>(w, h, name);
  const float c0 = radius, cx = w - radius, cy = h - radius;  // corner centres
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      // Both are zero between the corner centres, so a straight side needs no case of its own:
      // there just one of them is left, and the distance is that less the radius.
      const float dx = std::max({c0 - px, 0.0f, px - cx}), dy = std::max({c0 - py, 0.0f, py - cy});
      tex->SetPixel(x, y, {255, 255, 255, Alpha(std::sqrt(dx * dx + dy * dy) - radius)});
    }
  return tex;
}

}  // namespace

void SdfCanvas::Layer(const Shape& shape, const Paint& paint) {
  for (int y = 0; y < size_; ++y)
    for (int x = 0; x < size_; ++x) {
      // Samples the pixel's centre; y is turned over because row 0 is the top of the picture.
      Vec2 p{(x + 0.5f) / size_ - 0.5f, 0.5f - (y + 0.5f) / size_};
      float d = shape(p);
      // The distance is in picture widths, so size_ turns it into pixels: at 128, -0.002 is -0.256
      // pixels, a coverage of 0.756.
      float cover = sdf::Coverage(d * size_);
      if (cover <= 0) continue;
      Color c = paint(p, d);
      // Coverage goes into the alpha, so an edge pixel blends with the layers below.
      Over(px_[size_t(y) * size_ + x], c.WithAlpha(c.a * cover));
    }
}

void SdfCanvas::Layer(const Shape& shape, Color color) {
  Layer(shape, [color](Vec2, float) { return color; });
}

SpritePtr SdfCanvas::Finish(std::string name, float units) const {
  auto texture = std::make_shared<Texture>(size_, size_, name);
  for (size_t i = 0; i < px_.size(); ++i) texture->Pixels()[i] = Rgba8::From(px_[i]);
  texture->MarkDirty();
  // Pixels per unit: a canvas of 128 shown 2 units wide has 64.
  return MakeSprite(std::move(texture), {0.5f, 0.5f}, float(size_) / units, std::move(name));
}

SpritePtr Shapes::RoundedRect(int radius) {
  static std::map<int, SpritePtr> cache;
  // Limited before the lookup, so 0 and 1 share one entry.
  radius = std::max(radius, 1);
  if (auto it = cache.find(radius); it != cache.end()) return it->second;
  // Two corners and 2 pixels between them for the nine-slice to stretch: radius 8 makes 18.
  const int size = 2 * radius + 2;
  auto s = std::make_shared<Sprite>();
  s->name = "RoundedRect";
  s->texture = RoundedTexture(size, size, float(radius), "RoundedRect");
  s->rect = {0, 0, float(size), float(size)};
  s->borderLeft = s->borderRight = s->borderTop = s->borderBottom = float(radius);
  return cache[radius] = s;
}

SpritePtr Shapes::RoundedBox(int width, int height, float radius, std::string name) {
  return MakeSprite(RoundedTexture(width, height, radius, name.c_str()), {0.5f, 0.5f}, 100, name);
}

SpritePtr Shapes::Circle(int diameter) {
  static std::map<int, SpritePtr> cache;
  diameter = std::max(diameter, 2);
  if (auto it = cache.find(diameter); it != cache.end()) return it->second;
  return cache[diameter] = MakeSprite(DiscBrush(diameter, 1, 1, false), {0.5f, 0.5f}, 100, "Circle");
}

SpritePtr Shapes::White() {
  static SpritePtr white = [] {
    auto tex = std::make_shared<Texture>(4, 4, "White");
    tex->Fill({255, 255, 255, 255});
    return MakeSprite(tex, {0.5f, 0.5f}, 100, "White");
  }();
  return white;
}

TexturePtr Shapes::DiscBrush(int size, float widthRatio, float heightRatio, bool soft) {
  size = std::max(size, 2);
  auto tex = std::make_shared<Texture>(size, size, "Brush");
  const float r = size * 0.5f;
  const float rx = r * std::clamp(widthRatio, 0.01f, 1.0f), ry = r * std::clamp(heightRatio, 0.01f, 1.0f);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float dx = (x + 0.5f - r) / rx, dy = (y + 0.5f - r) / ry;
      const float d = std::sqrt(dx * dx + dy * dy);  // 1 on the rim
      // d is relative to the rim, so the hard edge is scaled back to pixels by the smaller radius;
      // for a round disc of 32, d = 1.03125 is half a pixel out and gives 0. The soft one fades
      // evenly from the centre: d = 0.25 gives 191.
      const uint8_t a = soft ? uint8_t(std::lround(sdf::Clamp01(1 - d) * 255)) : Alpha((d - 1) * std::min(rx, ry));
      tex->SetPixel(x, y, {255, 255, 255, a});
    }
  return tex;
}

TexturePtr Shapes::GrownDiscBrush(int size, float widthRatio, float heightRatio, int steps) {
  size = std::max(size, 2);
  steps = std::max(steps, 1);
  auto tex = std::make_shared<Texture>(size, size, "Brush");
  const float r = size * 0.5f;
  const float rx = r * std::clamp(widthRatio, 0.01f, 1.0f), ry = r * std::clamp(heightRatio, 0.01f, 1.0f);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float dx = (x + 0.5f - r) / rx, dy = (y + 0.5f - r) / ry;
      const float d = std::sqrt(dx * dx + dy * dy);  // 1 on the rim
      // What the steps leave uncovered: each step k of n covers 1 - d n / k.
      double bare = 1;
      // With 2 steps at d = 0.25 the stamps cover 0.5 and 0.75, leaving 0.5 x 0.25 = 0.125 bare,
      // so alpha is 223. A single step gives the plain soft disc.
      for (int k = 1; k <= steps; ++k) bare *= 1 - sdf::Clamp01(1 - d * float(steps) / float(k));
      tex->SetPixel(x, y, {255, 255, 255, uint8_t(std::lround((1 - bare) * 255))});
    }
  return tex;
}

}  // namespace hl
