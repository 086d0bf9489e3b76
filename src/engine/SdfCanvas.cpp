/*
 * Draws sprites from distance formulas. The sdf functions measure how far a point lies from an
 * outline; Layer samples such a shape at each pixel centre, turns the distance into coverage and
 * blends the paint over earlier layers, so call order is stacking order. Finish copies the pixels
 * into a new texture and leaves the canvas as it was.
 */
#include "engine/SdfCanvas.h"

#include <algorithm>
#include <cmath>

namespace hl {

namespace sdf {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float SmoothStep(float a, float b, float v) {
  float t = Clamp01((v - a) / (b - a));
  return t * t * (3 - 2 * t);
}

float Circle(Vec2 p, Vec2 c, float r) { return (p - c).Length() - r; }

float Box(Vec2 p, Vec2 c, Vec2 half, float radius) {
  // Shrinks the box by radius; taking radius off the distance at the end grows it back with round
  // corners.
  Vec2 q{std::fabs(p.x - c.x) - half.x + radius, std::fabs(p.y - c.y) - half.y + radius};
  Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return std::min(std::max(q.x, q.y), 0.0f) + outside.Length() - radius;
}

float Polygon(Vec2 p, const std::vector<Vec2>& v) {
  float d = (p - v[0]).Dot(p - v[0]);
  float s = 1;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    Vec2 e = v[j] - v[i], w = p - v[i];
    Vec2 b = w - e * Clamp01(w.Dot(e) / e.Dot(e));
    d = std::min(d, b.Dot(b));
    bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    // Each edge crossed on one side of p flips the sign, so an odd number of crossings means
    // inside and a negative result.
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

float Segment(Vec2 p, Vec2 a, Vec2 b, float r) {
  const Vec2 pa = p - a, ba = b - a;
  const float h = Clamp01(pa.Dot(ba) / ba.Dot(ba));
  return (pa - ba * h).Length() - r;
}

float SmoothMin(float a, float b, float k) {
  // With a equal to b, h is 0.5 and the result dips k / 4 below both; k must not be zero.
  float h = Clamp01(0.5f + 0.5f * (b - a) / k);
  return b + (a - b) * h - k * h * (1 - h);
}

std::vector<Vec2> Star(int points, float outer, float inner, float turn) {
  constexpr float kPi = 3.14159265f;
  std::vector<Vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    float r = i % 2 ? inner : outer;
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
  // Neither colour shows here, and mix would divide by zero.
  if (a <= 0) return;
  auto mix = [&](float s, float d) { return (s * src.a + d * dst.a * (1 - src.a)) / a; };
  dst = {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), a};
}

}  // namespace

void SdfCanvas::Layer(const Shape& shape, const Paint& paint) {
  for (int y = 0; y < size_; ++y)
    for (int x = 0; x < size_; ++x) {
      Vec2 p{(x + 0.5f) / size_ - 0.5f, 0.5f - (y + 0.5f) / size_};
      float d = shape(p);
      // d * size_ is the distance in pixels, so the edge fades over one pixel: 1 at half a pixel
      // inside, 0.5 on the outline, 0 at half a pixel outside. paint can therefore get a slightly
      // positive d.
      float cover = sdf::Clamp01(0.5f - d * size_);
      if (cover <= 0) continue;
      Color c = paint(p, d);
      Over(px_[size_t(y) * size_ + x], c.WithAlpha(c.a * cover));
    }
}

void SdfCanvas::Layer(const Shape& shape, Color color) {
  Layer(shape, [color](Vec2, float) { return color; });
}

SpritePtr SdfCanvas::Finish(std::string name, float units) const {
  auto texture = std::make_shared<Texture>(size_, size_, name);
  for (size_t i = 0; i < px_.size(); ++i) {
    const Color& c = px_[i];
    auto to8 = [](float v) { return uint8_t(std::lround(sdf::Clamp01(v) * 255)); };
    texture->Pixels()[i] = {to8(c.r), to8(c.g), to8(c.b), to8(c.a)};
  }
  texture->MarkDirty();
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->texture = std::move(texture);
  sprite->rect = {0, 0, float(size_), float(size_)};
  sprite->pixelsPerUnit = float(size_) / units;
  return sprite;
}

}  // namespace hl
