/*
 * Turns a sprite's alpha into polygons in stages: each border between a solid and an empty pixel
 * becomes a directed edge, the edges are chained into closed loops, and the loops are scaled to
 * world units and thinned. The constructor takes the bounds once from the finished paths. The
 * point test runs on the thinned paths, so near the border it can differ from the pixels.
 */
#include "tools/SpriteOutline.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace hl {
namespace {

struct Corner {
  int x, y;
  friend auto operator<=>(Corner, Corner) = default;
};

// Distance of p from the line through a and b.
float LineDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 d = b - a;
  const float len = d.Length();
  // With both ends on one spot there is no line to measure from, and the division below would be
  // by zero.
  if (len == 0) return (p - a).Length();
  return std::fabs(d.x * (p.y - a.y) - d.y * (p.x - a.x)) / len;
}

// Adds the points kept after from, up to and including to. The caller adds from itself, so two
// halves that meet at a vertex store it once.
void Simplify(const std::vector<Vec2>& pts, size_t from, size_t to, float tolerance, std::vector<Vec2>& out) {
  float worst = 0;
  size_t at = from;
  for (size_t i = from + 1; i < to; ++i) {
    const float d = LineDistance(pts[i], pts[from], pts[to]);
    if (d > worst) { worst = d; at = i; }
  }
  if (worst > tolerance) {
    Simplify(pts, from, at, tolerance, out);
    Simplify(pts, at, to, tolerance, out);
  } else {
    out.push_back(pts[to]);
  }
}

// Douglas-Peucker on a closed loop, split at the vertex farthest from the first.
std::vector<Vec2> SimplifyLoop(const std::vector<Vec2>& loop, float tolerance) {
  if (loop.size() < 4) return loop;
  size_t far = 0;
  for (size_t i = 1; i < loop.size(); ++i)
    if ((loop[i] - loop[0]).Length() > (loop[far] - loop[0]).Length()) far = i;
  std::vector<Vec2> closed = loop;
  closed.push_back(loop[0]);
  std::vector<Vec2> out{loop[0]};
  // For a square with corners 0 to 3, far is 2: this call adds 1 and 2, the next adds 3 and then 0
  // again.
  Simplify(closed, 0, far, tolerance, out);
  Simplify(closed, far, closed.size() - 1, tolerance, out);
  out.pop_back();  // the loop's first vertex again
  return out;
}

}  // namespace

SpriteOutline::SpriteOutline(std::vector<std::vector<Vec2>> paths) : paths_(std::move(paths)) {
  bool first = true;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const auto& path : paths_)
    for (Vec2 p : path) {
      // Starting from the first point keeps the origin out of the bounds; with no points they stay
      // all zero.
      if (first) { x0 = x1 = p.x; y0 = y1 = p.y; first = false; }
      x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
    }
  bounds_ = {x0, y0, x1 - x0, y1 - y0};
}

SpriteOutline SpriteOutline::FromSprite(const Sprite& sprite, uint8_t alphaThreshold, float tolerancePixels) {
  const int w = int(sprite.rect.w), h = int(sprite.rect.h);
  const int ox = int(sprite.rect.x), oy = int(sprite.rect.y);
  auto solid = [&](int x, int y) {
    // Outside the rect counts as empty, so pixels on its rim still get border edges and the loops
    // close.
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    return sprite.texture->GetPixel(ox + x, oy + y).a >= alphaThreshold;
  };
  // Directed pixel edges with the opaque side on the right (y down), keyed by start corner.
  std::multimap<Corner, Corner> edges;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!solid(x, y)) continue;
      if (!solid(x, y - 1)) edges.insert({{x, y}, {x + 1, y}});
      if (!solid(x + 1, y)) edges.insert({{x + 1, y}, {x + 1, y + 1}});
      if (!solid(x, y + 1)) edges.insert({{x + 1, y + 1}, {x, y + 1}});
      if (!solid(x - 1, y)) edges.insert({{x, y + 1}, {x, y}});
    }
  std::vector<std::vector<Vec2>> paths;
  const float ppu = sprite.pixelsPerUnit;
  const float px = sprite.pivot.x * w, py = sprite.pivot.y * h;
  while (!edges.empty()) {
    auto it = edges.begin();
    // The least corner left, by x then y, is a real turn of its loop, so it is stored without the
    // check made for later corners.
    const Corner start = it->first;
    Corner at = it->second, dir{at.x - start.x, at.y - start.y};
    edges.erase(it);
    std::vector<Corner> loop{start};
    while (!(at == start)) {
      auto [lo, hi] = edges.equal_range(at);
      if (lo == hi) break;  // cannot happen on a closed pixel boundary
      // Where two regions touch at a corner, turn right so they stay apart.
      auto pick = lo;
      for (auto e = lo; e != hi; ++e) {
        const Corner d{e->second.x - at.x, e->second.y - at.y};
        if (dir.x * d.y - dir.y * d.x > 0) pick = e;
      }
      const Corner next = pick->second;
      const Corner nd{next.x - at.x, next.y - at.y};
      if (!(nd == dir)) loop.push_back(at);  // keep corners only
      dir = nd;
      at = next;
      edges.erase(pick);
    }
    std::vector<Vec2> path;
    // Pixel rows count downward and world y upward, hence h - c.y: in a sprite 10 pixels high with
    // its pivot at 0.5, the top edge lands at +5 / ppu.
    for (Corner c : loop) path.push_back({(c.x - px) / ppu, ((h - c.y) - py) / ppu});
    path = SimplifyLoop(path, tolerancePixels / ppu);
    // A lone pixel ends here at the default tolerance: its corners lie 0.71 pixels off the
    // diagonal, under 0.75, so only two points remain.
    if (path.size() >= 3) paths.push_back(std::move(path));
  }
  return SpriteOutline(std::move(paths));
}

bool SpriteOutline::OverlapPoint(Vec2 p) const {
  bool inside = false;
  for (const auto& path : paths_) {
    const size_t n = path.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      const Vec2 a = path[i], b = path[j];
      // Counting one end of the edge but not the other makes a ray through a shared vertex cross
      // once. It also skips level edges, which would divide by zero.
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
  }
  return inside;
}

}  // namespace hl
