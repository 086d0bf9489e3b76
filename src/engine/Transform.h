#pragma once
// Affine 3D transforms for the scene: translation, Euler rotation (degrees,
// applied z, then x, then y) and scale.
#include "engine/Types.h"

namespace hl {

struct Mat34 {
  // Row-major 3x3 linear part and a translation column.
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vec3 t;

  static Mat34 Identity() { return {}; }
  static Mat34 TRS(Vec3 position, Vec3 eulerDegrees, Vec3 scale);

  Vec3 MultiplyPoint(Vec3 p) const;
  Vec3 MultiplyVector(Vec3 v) const;
  Mat34 operator*(const Mat34& o) const;
  Mat34 Inverse() const;
};

}  // namespace hl
