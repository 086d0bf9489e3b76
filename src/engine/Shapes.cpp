#include "engine/Shapes.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace hl {
namespace {

// Coverage of a pixel by a shape given by its signed distance (pixels, < 0 inside).
uint8_t Coverage(float distance) { return uint8_t(std::lround(std::clamp(0.5f - distance, 0.0f, 1.0f) * 255)); }

}  // namespace

SpritePtr Shapes::RoundedRect(int radius) {
  static std::map<int, SpritePtr> cache;
  radius = std::max(radius, 1);
  if (auto it = cache.find(radius); it != cache.end()) return it->second;
  const int size = 2 * radius + 2;
  auto tex = std::make_shared<Texture>(size, size, "RoundedRect");
  const float c0 = radius, c1 = size - radius;  // corner centres
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const float dx = std::max({c0 - px, 0.0f, px - c1}), dy = std::max({c0 - py, 0.0f, py - c1});
      tex->SetPixel(x, y, {255, 255, 255, Coverage(std::sqrt(dx * dx + dy * dy) - radius)});
    }
  auto s = std::make_shared<Sprite>();
  s->name = "RoundedRect";
  s->texture = tex;
  s->rect = {0, 0, float(size), float(size)};
  s->borderLeft = s->borderRight = s->borderTop = s->borderBottom = float(radius);
  return cache[radius] = s;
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
      uint8_t a;
      if (soft) a = uint8_t(std::lround(std::clamp(1 - d, 0.0f, 1.0f) * 255));
      else a = Coverage((d - 1) * std::min(rx, ry));
      tex->SetPixel(x, y, {255, 255, 255, a});
    }
  return tex;
}

}  // namespace hl
