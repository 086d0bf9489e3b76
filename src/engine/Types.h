#pragma once
// Value types shared by every layer: grid positions, vectors, colours.
#include <cmath>
#include <cstdint>
#include <functional>

namespace hl {

// x = column from the left, y = row from the bottom.
struct GridPos {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(GridPos, GridPos) = default;
  friend auto operator<=>(GridPos, GridPos) = default;
};

struct Vec2 {
  float x = 0, y = 0;
  friend bool operator==(Vec2, Vec2) = default;
  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
  Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  float Dot(Vec2 o) const { return x * o.x + y * o.y; }
  float Length() const { return std::sqrt(x * x + y * y); }
};

// Smaller z is nearer the camera.
struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend bool operator==(Vec3, Vec3) = default;
  Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  Vec2 XY() const { return {x, y}; }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
  static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
};

// Channels in 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 0;

  // Two colours are "the same" when the summed squared channel difference is
  // below this single-precision threshold; every colour match in the game uses it.
  static constexpr float kSameThreshold = 9.9999994e-11f;

  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }

  bool Same(const Color& o) const {
    float dr = r - o.r, dg = g - o.g, db = b - o.b, da = a - o.a;
    return dr * dr + dg * dg + db * db + da * da < kSameThreshold;
  }
  bool IsWhite() const { return Same(White()); }
  bool IsClear() const { return Same(Clear()); }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  static Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  // Exact, channel by channel: for keys of maps, never for game matching.
  friend bool operator==(const Color&, const Color&) = default;
  friend auto operator<=>(const Color&, const Color&) = default;
};

struct ColorHash {
  size_t operator()(const Color& c) const {
    auto bits = [](float f) { uint32_t u; static_assert(sizeof u == sizeof f); __builtin_memcpy(&u, &f, 4); return u; };
    size_t h = bits(c.r);
    h = h * 1000003u ^ bits(c.g);
    h = h * 1000003u ^ bits(c.b);
    h = h * 1000003u ^ bits(c.a);
    return h;
  }
};

struct GridPosHash {
  size_t operator()(GridPos p) const { return std::hash<int64_t>()((int64_t(p.x) << 32) ^ uint32_t(p.y)); }
};

}  // namespace hl
