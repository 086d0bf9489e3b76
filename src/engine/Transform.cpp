/*
 * Builds, applies, combines and inverts transforms that take a point p to m * p + t. TRS makes one
 * from position, angles and scale. Points get the translation and vectors do not, and both the
 * product and the inverse use that split to work out their own t.
 */
#include "engine/Transform.h"

#include <numbers>

namespace hl {
namespace {
using M = float[3][3];
// out must not be a or b, since it is written while they are still being read.
void Mul(const M a, const M b, M out) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) out[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
}
}  // namespace

Mat34 Mat34::TRS(Vec3 p, Vec3 e, Vec3 s) {
  if (e.x == 0 && e.y == 0 && e.z == 0) {  // most nodes are not turned: the same matrix, without the trigonometry
    Mat34 out;
    out.m[0][0] = s.x;
    out.m[1][1] = s.y;
    out.m[2][2] = s.z;
    out.t = p;
    return out;
  }
  const float k = std::numbers::pi_v<float> / 180.0f;
  float cx = std::cos(e.x * k), sx = std::sin(e.x * k);
  float cy = std::cos(e.y * k), sy = std::sin(e.y * k);
  float cz = std::cos(e.z * k), sz = std::sin(e.z * k);
  const float rx[3][3] = {{1, 0, 0}, {0, cx, -sx}, {0, sx, cx}};
  const float ry[3][3] = {{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}};
  const float rz[3][3] = {{cz, -sz, 0}, {sz, cz, 0}, {0, 0, 1}};
  float yx[3][3], r[3][3];
  // With column vectors the rightmost factor acts first, so rz must come last in the product.
  Mul(ry, rx, yx);
  Mul(yx, rz, r);
  Mat34 out;
  for (int i = 0; i < 3; ++i) {
    // Scale multiplies columns, so it acts before the turn: scale (2, 1, 1) with a 90 degree z
    // turn sends (1, 0, 0) to (0, 2, 0).
    out.m[i][0] = r[i][0] * s.x;
    out.m[i][1] = r[i][1] * s.y;
    out.m[i][2] = r[i][2] * s.z;
  }
  out.t = p;
  return out;
}

Vec3 Mat34::MultiplyVector(Vec3 v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Vec3 Mat34::MultiplyPoint(Vec3 p) const { return MultiplyVector(p) + t; }

Mat34 Mat34::operator*(const Mat34& o) const {
  Mat34 out;
  Mul(m, o.m, out.m);
  // o acts first, so its translation goes through this matrix like a point.
  out.t = MultiplyPoint(o.t);
  return out;
}

Mat34 Mat34::Inverse() const {
  const auto& a = m;
  float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
              a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  Mat34 out;
  if (det == 0) return out;  // a zero scale collapses the node; identity keeps callers safe
  float id = 1.0f / det;
  // Cofactors in transposed order, divided by the determinant.
  out.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * id;
  out.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * id;
  out.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * id;
  out.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * id;
  out.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * id;
  out.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * id;
  out.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * id;
  out.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * id;
  out.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * id;
  // Solving q = m * p + t for p gives a translation of -(inverse m) * t, so out.m must be filled
  // first.
  out.t = out.MultiplyVector(t) * -1.0f;
  return out;
}

}  // namespace hl
