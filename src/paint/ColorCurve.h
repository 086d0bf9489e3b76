#pragma once
// A curve through (x, value) keys, straight between them and flat beyond the
// ends; maps each colour channel before it is painted.
#include <vector>

#include "engine/Types.h"

namespace hl {

struct ColorCurve {
  std::vector<Vec2> keys{{0, 0}, {1, 1}};  // sorted by x

  float Evaluate(float x) const {
    if (keys.empty()) return x;
    if (x <= keys.front().x) return keys.front().y;
    for (size_t i = 1; i < keys.size(); ++i)
      if (x <= keys[i].x) {
        const Vec2 a = keys[i - 1], b = keys[i];
        return b.x > a.x ? a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x) : b.y;
      }
    return keys.back().y;
  }
  // Red, green and blue through the curve; alpha as it is.
  Color Map(const Color& c) const { return {Evaluate(c.r), Evaluate(c.g), Evaluate(c.b), c.a}; }
};

}  // namespace hl
