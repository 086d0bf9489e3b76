#pragma once
// Geometry on simple 2D polygons given as ordered vertex lists: ear-cutting
// triangulation, segment intersection, containment, winding, and appending
// triangles to a mesh with shared vertices. Stateless.
#include <optional>
#include <vector>

#include "engine/Types.h"

namespace hl {

class Triangulator {
 public:
  struct Triangle {
    Vec2 a, b, c;
    Triangle(Vec2 _a, Vec2 _b, Vec2 _c) : a(_a), b(_b), c(_c) {}
    friend bool operator==(const Triangle&, const Triangle&) = default;
  };
  struct Segment {
    Vec2 a, b;
    Segment(Vec2 _a, Vec2 _b) : a(_a), b(_b) {}
    Vec2 Center() const { return (a + b) / 2.0f; }
  };

  // Callers pass 0 for subsequentCalls. Empty when the path cannot be cut at all.
  static std::optional<std::vector<Triangle>> Triangulate(const std::vector<Vec2>& pathSource,
                                                          int subsequentCalls);
  static void RotatePathClockwise(std::vector<Vec2>& path);
  static bool LineSegmentsIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, Vec2& intersection,
                                       bool allowOnLine);
  // Throws std::invalid_argument on an empty path.
  static Rect aabbFromPath(const std::vector<Vec2>& path);
  static bool IsPointInsidePolygon(const std::vector<Vec2>& polygon, Vec2 point);
  static bool IsVector3ApproximatelyEqual(Vec3 a, Vec3 b);
  // y points up. Throws std::invalid_argument below 3 vertices.
  static bool IsPolygonClockwise(const std::vector<Vec2>& polygon);
  static bool IsTriangleClockwise(const Triangle& tri);
  static Triangle CertifyWindingOrder(Triangle tri, bool clockwise);
  static void CertifyWindingOrder(std::vector<Triangle>& tris, bool clockwise);
  static void AddVertexToMesh(std::vector<Vec3>& vertices, std::vector<int>& indices, Vec3 vertex);
  static void AddTriangleToMesh(std::vector<Vec3>& vertices, std::vector<int>& indices, Triangle tri,
                                float z, bool clockwise);
  static void AddTrianglesToMesh(std::vector<Vec3>& vertices, std::vector<int>& indices,
                                 const std::vector<Triangle>& tris, float z, bool clockwise);
};

}  // namespace hl
