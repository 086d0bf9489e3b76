/*
 * Tests ear clipping of outlines into triangles and the geometry helpers around it: rotation,
 * segment intersection, containment, winding and mesh building. Triangulate cuts a triangle at the
 * front of the path when it can and otherwise rotates the path and tries again, giving up after
 * too many rotations without a cut. It reports a bad path through the log and an empty result, so
 * these tests capture the log, while some helpers throw instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "tools/Triangulator.h"

using namespace hl;
using Tri = Triangulator::Triangle;

namespace {
// The log writes into text through a bare pointer, so the destructor must detach it before the
// string is gone.
struct LogCapture {
  std::string text;
  LogCapture() { Log::CaptureInto(&text); }
  ~LogCapture() { Log::CaptureInto(nullptr); }
};
// Half the cross product of two sides, made positive so that either winding gives the same area.
float Area(const Tri& t) {
  return std::fabs((t.b - t.a).x * (t.c - t.a).y - (t.b - t.a).y * (t.c - t.a).x) / 2;
}
}  // namespace

TEST(Triangulator, ConvexSquareCutsFromTheFront) {
  const std::vector<Vec2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  auto tris = Triangulator::Triangulate(square, 0);
  ASSERT_TRUE(tris);
  ASSERT_EQ(tris->size(), 2u);
  // The front vertex is cut off together with its next and last neighbours; the three vertices
  // left form the second triangle.
  EXPECT_EQ((*tris)[0], Tri({0, 0}, {1, 0}, {0, 1}));
  EXPECT_EQ((*tris)[1], Tri({1, 0}, {1, 1}, {0, 1}));
  EXPECT_EQ(square.size(), 4u);  // the caller's path is left alone
}

TEST(Triangulator, ConcavePathRotatesUntilAnEarAndCoversTheArea) {
  // An L shape whose first vertex is the reflex corner: no ear at the front.
  const std::vector<Vec2> ell{{1, 1}, {1, 2}, {0, 2}, {0, 0}, {2, 0}, {2, 1}};
  auto tris = Triangulator::Triangulate(ell, 0);
  ASSERT_TRUE(tris);
  // Six vertices give 6 - 2 = 4 triangles, and the area is the 2 x 2 square less its 1 x 1 notch.
  // The first cut cannot start at (1, 1), because the diagonal there would run through the notch.
  ASSERT_EQ(tris->size(), 4u);
  float area = 0;
  for (const Tri& t : *tris) area += Area(t);
  EXPECT_FLOAT_EQ(area, 3.0f);
  EXPECT_NE((*tris)[0].a, (Vec2{1, 1}));
}

TEST(Triangulator, TooShortAndUncuttablePathsReportAndReturnNothing) {
  LogCapture log;
  EXPECT_FALSE(Triangulator::Triangulate({{0, 0}, {1, 0}}, 0));
  EXPECT_NE(log.text.find("Cannot triangulate path with less than 3 vertices. Path has 2 vertices."),
            std::string::npos);
  // Collinear points: no diagonal midpoint is ever inside.
  EXPECT_FALSE(Triangulator::Triangulate({{0, 0}, {1, 0}, {2, 0}}, 0));
  EXPECT_NE(log.text.find("Cannot triangulate path. Rotated too many times subsequently with no improvements."),
            std::string::npos);
}

TEST(Triangulator, StarOutlineCutsIntoNMinusTwoTrianglesOfTheSameArea) {
  // Every other vertex is reflex: many rotations and cuts in a row.
  std::vector<Vec2> star;
  const int n = 100;
  for (int i = 0; i < n; ++i) {
    // Even points lie at radius 2 and odd ones at radius 1, which makes the odd ones reflex.
    const float angle = 6.2831853f * i / n, r = i % 2 ? 1.0f : 2.0f;
    star.push_back({r * std::cos(angle), r * std::sin(angle)});
  }
  // The points run counter-clockwise, so the signed sum is positive and half of it is the area.
  // The modulo closes the outline from the last point to the first.
  double shoelace = 0;
  for (int i = 0; i < n; ++i) shoelace += star[i].x * star[(i + 1) % n].y - star[(i + 1) % n].x * star[i].y;
  auto tris = Triangulator::Triangulate(star, 0);
  ASSERT_TRUE(tris);
  EXPECT_EQ(tris->size(), size_t(n - 2));
  double area = 0;
  for (const Tri& t : *tris) area += Area(t);
  EXPECT_NEAR(area, shoelace / 2, 1e-3);
}

TEST(Triangulator, RotateMovesTheFrontToTheEnd) {
  std::vector<Vec2> path{{0, 0}, {1, 0}, {2, 0}};
  // Only the starting point of the list moves; the order round the outline, and so the winding,
  // stays. An empty path is reported in the log and does not throw.
  Triangulator::RotatePathClockwise(path);
  EXPECT_EQ(path, (std::vector<Vec2>{{1, 0}, {2, 0}, {0, 0}}));
  LogCapture log;
  std::vector<Vec2> empty;
  Triangulator::RotatePathClockwise(empty);
  EXPECT_NE(log.text.find("Attempting to rotate a path with no vertices."), std::string::npos);
}

TEST(Triangulator, SegmentIntersection) {
  struct Case { Vec2 p1, p2, p3, p4; bool allowOnLine, meets; Vec2 at; };
  const Case cases[] = {
      {{0, 0}, {2, 2}, {0, 2}, {2, 0}, false, true, {1, 1}},   // a plain cross
      {{0, 0}, {2, 0}, {2, 0}, {2, 2}, false, false, {0, 0}},  // meet at an end point
      {{0, 0}, {2, 0}, {2, 0}, {2, 2}, true, true, {2, 0}},
      {{0, 0}, {2, 0}, {1, 0}, {3, 0}, true, false, {0, 0}},   // overlapping parallels
      {{0, 0}, {2, 0}, {0, 1}, {2, 1}, true, false, {0, 0}},   // parallels apart
      {{0, 0}, {1, 0}, {2, -1}, {2, 1}, true, false, {0, 0}},  // would meet past the end
  };
  for (const Case& c : cases) {
    // The starting value matches no expected result, so it shows that the output is set to zero
    // when the segments do not meet. In the last case the lines cross at (2, 0), beyond the first
    // segment's end at x = 1.
    Vec2 at{9, 9};
    EXPECT_EQ(Triangulator::LineSegmentsIntersection(c.p1, c.p2, c.p3, c.p4, at, c.allowOnLine), c.meets);
    EXPECT_EQ(at, c.at);
  }
}

TEST(Triangulator, ContainmentBoundsAndArgumentErrors) {
  const std::vector<Vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  EXPECT_TRUE(Triangulator::IsPointInsidePolygon(ell, {0.5f, 1.5f}));
  // This point is within the bounding box but in the notch, so a box test alone would get it
  // wrong.
  EXPECT_FALSE(Triangulator::IsPointInsidePolygon(ell, {1.5f, 1.5f}));
  EXPECT_FALSE(Triangulator::IsPointInsidePolygon(ell, {-1, 0.5f}));
  EXPECT_EQ(Triangulator::aabbFromPath(ell), (Rect{0, 0, 2, 2}));
  EXPECT_THROW(Triangulator::aabbFromPath({}), std::invalid_argument);
  EXPECT_THROW(Triangulator::IsPolygonClockwise({{0, 0}, {1, 1}}), std::invalid_argument);
}

TEST(Triangulator, WindingAndItsCertification) {
  EXPECT_TRUE(Triangulator::IsPolygonClockwise({{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
  EXPECT_FALSE(Triangulator::IsPolygonClockwise({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
  const Tri ccw({0, 0}, {1, 0}, {0, 1});
  EXPECT_FALSE(Triangulator::IsTriangleClockwise(ccw));
  // Winding is changed by exchanging b and c, so a stays the first corner. A triangle that already
  // has the wanted winding comes back unchanged.
  EXPECT_EQ(Triangulator::CertifyWindingOrder(ccw, true), Tri({0, 0}, {0, 1}, {1, 0}));
  EXPECT_EQ(Triangulator::CertifyWindingOrder(ccw, false), ccw);
  // One triangle of each winding, so the list form has one to turn and one to leave.
  std::vector<Tri> list{ccw, Tri({0, 0}, {0, 1}, {1, 0})};
  Triangulator::CertifyWindingOrder(list, true);
  for (const Tri& t : list) EXPECT_TRUE(Triangulator::IsTriangleClockwise(t));
}

TEST(Triangulator, MeshSharesApproximatelyEqualVertices) {
  std::vector<Vec3> vertices;
  std::vector<int> indices;
  const std::vector<Tri> tris{Tri({0, 0}, {1, 0}, {0, 1}), Tri({1, 0}, {1, 1}, {0, 1.0000001f})};
  Triangulator::AddTrianglesToMesh(vertices, indices, tris, 2, true);
  EXPECT_EQ(vertices.size(), 4u);
  ASSERT_EQ(indices.size(), 6u);
  for (const Vec3& v : vertices) EXPECT_EQ(v.z, 2);
  // Both triangles come out clockwise: b and c of each were exchanged.
  EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 2, 1, 3}));
  EXPECT_TRUE(Triangulator::IsVector3ApproximatelyEqual({1, 0, 0}, {1.0000001f, 0, 0}));
  EXPECT_FALSE(Triangulator::IsVector3ApproximatelyEqual({1, 0, 0}, {1.001f, 0, 0}));
  // The tolerance scales with the values compared: a difference of about 1e-7 passes beside 1, but
  // even 1e-30 counts as different from zero.
  EXPECT_FALSE(Triangulator::IsVector3ApproximatelyEqual({0, 0, 0}, {1e-30f, 0, 0}));
}
