/*
 * Turns the opaque pixels of a sprite into closed polygons and answers bounds and point questions
 * about them. Trace collects the directed borders between opaque and clear pixels, chains them
 * into loops, cuts each loop down to its corners, then simplifies it and scales it to local units
 * around the pivot. Trace reads only its arguments, while the queries read the stored paths.
 * GetBounds takes the paths out to world space, and OverlapPoint brings the world point into local
 * space instead and leaves the test to ContainsLocal.
 */
#include "engine/OutlinePolygon.h"

#include <algorithm>
#include <cmath>

namespace hl {
namespace {

using Path = OutlinePolygon::Path;

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len2 = ab.Dot(ab);
  // The clamp measures to the segment, not its endless line, so a chain that doubles back past its
  // ends still counts as far off.
  float t = len2 > 0 ? std::clamp((p - a).Dot(ab) / len2, 0.0f, 1.0f) : 0;
  return (p - (a + ab * t)).Length();
}

// Douglas-Peucker on the open chain pts[first..last], marking kept points.
void Simplify(const Path& pts, size_t first, size_t last, float tolerance, std::vector<bool>& keep) {
  std::vector<std::pair<size_t, size_t>> stack{{first, last}};
  while (!stack.empty()) {
    auto [a, b] = stack.back();
    stack.pop_back();
    float worst = -1;
    size_t at = a;
    for (size_t i = a + 1; i < b; ++i) {
      float d = SegmentDistance(pts[i], pts[a], pts[b]);
      if (d > worst) { worst = d; at = i; }
    }
    // A chain with no inner points leaves worst at -1 and is not split again, which ends the work.
    if (worst > tolerance) {
      keep[at] = true;
      stack.push_back({a, at});
      stack.push_back({at, b});
    }
  }
}

// Simplify needs a chain with two distinct ends, so the loop is cut into two chains, and those two
// cut points stay at any tolerance.
Path SimplifyClosed(const Path& loop, float tolerance) {
  const size_t n = loop.size();
  if (n <= 4) return loop;
  // Split the loop at its first point and the point farthest from it.
  size_t far = 0;
  float best = -1;
  for (size_t i = 1; i < n; ++i)
    if (float d = (loop[i] - loop[0]).Length(); d > best) { best = d; far = i; }
  Path ring = loop;
  // The first point again at index n closes the second chain; the copy out stops before n, so it
  // is not doubled.
  ring.push_back(loop[0]);
  std::vector<bool> keep(ring.size(), false);
  keep[0] = keep[far] = keep[n] = true;
  Simplify(ring, 0, far, tolerance, keep);
  Simplify(ring, far, n, tolerance, keep);
  Path out;
  for (size_t i = 0; i < n; ++i)
    if (keep[i]) out.push_back(ring[i]);
  return out;
}

// Signed by the shoelace sum: positive for a counterclockwise path with y up, so islands come out
// positive and holes negative.
float Area(const Path& p) {
  float a = 0;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
  return a * 0.5f;
}

}  // namespace

std::vector<Path> OutlinePolygon::Trace(const Sprite& sprite, uint8_t alphaThreshold, int maxVertices) {
  std::vector<Path> paths;
  if (!sprite.texture) return paths;
  const Texture& tex = *sprite.texture;
  const int rx = int(sprite.rect.x), ry = int(sprite.rect.y);
  const int w = std::min(int(sprite.rect.w), tex.Width() - rx), h = std::min(int(sprite.rect.h), tex.Height() - ry);
  if (w <= 0 || h <= 0 || rx < 0 || ry < 0) return paths;
  // y counts up from the rectangle's bottom from here on.
  auto inside = [&](int x, int y) {
    // Anything beyond the rectangle counts as clear, so opaque pixels at its rim get edges too and
    // every loop closes.
    return x >= 0 && y >= 0 && x < w && y < h && tex.GetPixel(rx + x, ry + h - 1 - y).a >= alphaThreshold;
  };
  // Pixel edges between opaque and clear, directed with the opaque side on the left.
  const int stride = w + 1;
  struct Edge {
    int from, to, next;
    bool used;
  };
  std::vector<Edge> edges;
  // Per grid corner, the last edge added that leaves it, or -1; next links to earlier ones. With w
  // = 4 the stride is 5, so corner (2, 3) is 17.
  std::vector<int> head(size_t(stride) * (h + 1), -1);
  auto add = [&](int x0, int y0, int x1, int y1) {
    const int from = y0 * stride + x0;
    edges.push_back({from, y1 * stride + x1, head[size_t(from)], false});
    head[size_t(from)] = int(edges.size()) - 1;
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!inside(x, y)) continue;
      if (!inside(x, y - 1)) add(x, y, x + 1, y);
      if (!inside(x + 1, y)) add(x + 1, y, x + 1, y + 1);
      if (!inside(x, y + 1)) add(x + 1, y + 1, x, y + 1);
      if (!inside(x - 1, y)) add(x, y + 1, x, y);
    }
  const float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 100;
  const float ox = sprite.pivot.x * w, oy = sprite.pivot.y * h;
  for (size_t start = 0; start < edges.size(); ++start) {
    if (edges[start].used) continue;
    Path loop;
    int e = int(start);
    while (e >= 0 && !edges[size_t(e)].used) {
      Edge& cur = edges[size_t(e)];
      cur.used = true;
      loop.push_back({float(cur.from % stride), float(cur.from / stride)});
      // Where two opaque pixels touch at a corner, take the first free way on.
      int next = -1;
      for (int k = head[size_t(cur.to)]; k >= 0; k = edges[size_t(k)].next)
        if (!edges[size_t(k)].used) { next = k; break; }
      e = next;
    }
    // Drop the points in the middle of straight runs before simplifying.
    Path corners;
    for (size_t i = 0; i < loop.size(); ++i) {
      const Vec2 a = loop[(i + loop.size() - 1) % loop.size()], b = loop[i], c = loop[(i + 1) % loop.size()];
      if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) != 0) corners.push_back(b);
    }
    if (corners.size() < 3 || std::fabs(Area(corners)) < 4) continue;  // specks of a pixel or two
    float tolerance = 1.0f;
    Path simple = SimplifyClosed(corners, tolerance);
    // Each try starts from the full corners with a wider tolerance: 1, 1.5, 2.25. The floor of 4
    // matters because SimplifyClosed returns four-point loops whole, and a lower limit would never
    // be met.
    while (int(simple.size()) > std::max(maxVertices, 4)) {
      tolerance *= 1.5f;
      simple = SimplifyClosed(corners, tolerance);
    }
    for (Vec2& p : simple) p = {(p.x - ox) / ppu, (p.y - oy) / ppu};
    paths.push_back(std::move(simple));
  }
  return paths;
}

int OutlinePolygon::GetTotalPointCount() const {
  int n = 0;
  for (auto& p : paths_) n += int(p.size());
  return n;
}

Rect OutlinePolygon::GetBounds() const {
  const Mat34 m = GetNode().GetWorldMatrix();
  bool any = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (auto& path : paths_)
    for (Vec2 p : path) {
      const Vec3 w = m.MultiplyPoint({p.x, p.y, 0});
      // The first point seeds the box, so the origin is not drawn in; without points the result is
      // all zeros.
      if (!any) { x0 = x1 = w.x; y0 = y1 = w.y; any = true; }
      x0 = std::min(x0, w.x); x1 = std::max(x1, w.x);
      y0 = std::min(y0, w.y); y1 = std::max(y1, w.y);
    }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool OutlinePolygon::ContainsLocal(Vec2 p) const {
  bool in = false;
  for (auto& path : paths_)
    for (size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
      const Vec2 a = path[i], b = path[j];
      // Counts crossings to the right of p. Level edges fail the first test, so the division never
      // meets a zero.
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
  return in;
}

bool OutlinePolygon::OverlapPoint(Vec2 world) const {
  const Vec3 local = GetNode().GetWorldMatrix().Inverse().MultiplyPoint({world.x, world.y, GetNode().GetWorldPosition().z});
  return ContainsLocal({local.x, local.y});
}

}  // namespace hl
