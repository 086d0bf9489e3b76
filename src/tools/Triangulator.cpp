/*
 * Cuts simple polygons into triangles by removing ears and appends triangles to a mesh whose
 * vertices are shared. Triangulate tests the vertex at the front of the path, cuts it off when it
 * is an ear and otherwise rotates the path to try the next one. The ear test rests on
 * IsPointInsidePolygon, which counts hits from LineSegmentsIntersection. The mesh helpers fix a
 * triangle's winding first, then add its corners one at a time.
 */
#include "tools/Triangulator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/Log.h"

namespace hl {
namespace {
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The front vertex is an ear when the diagonal from its two neighbours lies
// inside and crosses no edge.
bool FrontIsEar(const std::vector<Vec2>& path) {
  const size_t n = path.size();
  const Vec2 from = path[1], to = path[n - 1];
  if (!Triangulator::IsPointInsidePolygon(path, Triangulator::Segment(from, to).Center())) return false;
  Vec2 hit;
  // The edges next to the diagonal share its end points, so touching at an end is not counted as a
  // crossing.
  for (size_t k = 1; k <= n; ++k)
    if (Triangulator::LineSegmentsIntersection(path[k - 1], path[k % n], from, to, hit, false)) return false;
  return true;
}
}  // namespace

// A loop rather than recursion: a long outline would otherwise nest one call
// per cut and per rotation and run out of stack.
std::optional<std::vector<Triangulator::Triangle>> Triangulator::Triangulate(
    const std::vector<Vec2>& pathSource, int subsequentCalls) {
  if (pathSource.size() < 3) {
    Log::Warning("Cannot triangulate path with less than 3 vertices. Path has " +
                 std::to_string(pathSource.size()) + " vertices.");
    return std::nullopt;
  }
  std::vector<Vec2> path = pathSource;
  std::vector<Triangle> tris;
  int rotations = subsequentCalls;
  while (path.size() >= 3) {
    if (FrontIsEar(path)) {
      tris.emplace_back(path[0], path[1], path.back());
      // Dropping the front vertex leaves its neighbours joined by the diagonal; a square goes from
      // 4 vertices to 3 to 2 and yields 2 triangles.
      path.erase(path.begin());
      rotations = 0;
      continue;
    }
    // Counts rotations since the last cut: with 4 vertices the search ends at the 5th, when each
    // vertex has been in front. The max keeps a negative count from turning huge in the unsigned
    // cast.
    if (path.size() < size_t(std::max(rotations, 0))) {
      Log::Error("Cannot triangulate path. Rotated too many times subsequently with no improvements.");
      if (tris.empty()) return std::nullopt;
      return tris;  // the triangles cut before the dead end stand
    }
    RotatePathClockwise(path);
    ++rotations;
  }
  return tris;
}

void Triangulator::RotatePathClockwise(std::vector<Vec2>& path) {
  if (path.empty()) {
    Log::Warning("Attempting to rotate a path with no vertices.");
    return;
  }
  std::rotate(path.begin(), path.begin() + 1, path.end());
}

bool Triangulator::LineSegmentsIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, Vec2& intersection,
                                            bool allowOnLine) {
  intersection = {0, 0};
  const Vec2 d1 = p2 - p1, d2 = p4 - p3;
  const float den = Cross(d1, d2);
  // Parallel segments count as not meeting, even when they overlap.
  if (den == 0) return false;
  // u is the place along p3-p4 and t along p1-p2, both from 0 to 1. (0,0)-(2,2) and (0,2)-(2,0)
  // give den -8, u and t 0.5 and the hit (1,1).
  const float u = Cross(p3 - p1, d1) / den;
  if (u < 0 || u > 1) return false;
  const float t = Cross(p3 - p1, d2) / den;
  if (t < 0 || t > 1) return false;
  if (!allowOnLine && (u == 0 || u == 1 || t == 0 || t == 1)) return false;
  intersection = p1 + d1 * t;
  return true;
}

Rect Triangulator::aabbFromPath(const std::vector<Vec2>& path) {
  if (path.empty()) throw std::invalid_argument("Path must have length 1 at least!");
  Vec2 lo = path[0], hi = path[0];
  for (Vec2 p : path) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Triangulator::IsPointInsidePolygon(const std::vector<Vec2>& polygon, Vec2 point) {
  const Rect box = aabbFromPath(polygon);
  // A level ray to the right side of the bounding box; an odd number of edges hit means inside.
  const Vec2 rayEnd{box.x + box.w, point.y};
  const size_t n = polygon.size();
  int crossings = 0;
  Vec2 hit;
  for (size_t k = 0; k < n; ++k)
    if (LineSegmentsIntersection(polygon[k], polygon[(k + 1) % n], point, rayEnd, hit, true)) ++crossings;
  return crossings % 2 == 1;
}

bool Triangulator::IsVector3ApproximatelyEqual(Vec3 a, Vec3 b) {
  auto approx = [](float x, float y) {
    // The tolerance grows with the values, about 0.0001 at 100; the tiny floor lets 0 equal 0
    // under the strict comparison.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(x), std::fabs(y)),
                                     8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(y - x) < tolerance;
  };
  return approx(a.x, b.x) && approx(a.y, b.y) && approx(a.z, b.z);
}

bool Triangulator::IsPolygonClockwise(const std::vector<Vec2>& polygon) {
  if (polygon.size() < 3) throw std::invalid_argument("Polygon cannot have less than 3 vertices!");
  float sum = 0;
  const size_t n = polygon.size();
  for (size_t k = 0; k < n; ++k) {
    const Vec2 p = polygon[k], q = polygon[(k + 1) % n];
    // Adds up twice the signed area, positive for clockwise: (0,0), (0,1), (1,1) gives 0 + 2 - 1 =
    // 1. Zero area counts as clockwise.
    sum += (q.x - p.x) * (p.y + q.y);
  }
  return sum >= 0;
}

bool Triangulator::IsTriangleClockwise(const Triangle& tri) { return IsPolygonClockwise({tri.a, tri.b, tri.c}); }

Triangulator::Triangle Triangulator::CertifyWindingOrder(Triangle tri, bool clockwise) {
  if (IsTriangleClockwise(tri) != clockwise) std::swap(tri.b, tri.c);
  return tri;
}

void Triangulator::CertifyWindingOrder(std::vector<Triangle>& tris, bool clockwise) {
  for (Triangle& t : tris) t = CertifyWindingOrder(t, clockwise);
}

void Triangulator::AddVertexToMesh(std::vector<Vec3>& vertices, std::vector<int>& indices, Vec3 vertex) {
  for (size_t i = 0; i < vertices.size(); ++i) {
    // The first vertex close enough is reused, so neighbouring triangles share corners; two halves
    // of a square give 4 vertices and 6 indices.
    if (IsVector3ApproximatelyEqual(vertices[i], vertex)) {
      indices.push_back(int(i));
      return;
    }
  }
  vertices.push_back(vertex);
  indices.push_back(int(vertices.size() - 1));
}

void Triangulator::AddTriangleToMesh(std::vector<Vec3>& vertices, std::vector<int>& indices, Triangle tri,
                                     float z, bool clockwise) {
  tri = CertifyWindingOrder(tri, clockwise);
  for (Vec2 p : {tri.a, tri.b, tri.c}) AddVertexToMesh(vertices, indices, {p.x, p.y, z});
}

void Triangulator::AddTrianglesToMesh(std::vector<Vec3>& vertices, std::vector<int>& indices,
                                      const std::vector<Triangle>& tris, float z, bool clockwise) {
  for (const Triangle& t : tris) AddTriangleToMesh(vertices, indices, t, z, clockwise);
}

}  // namespace hl
