/*
 * Measures a mesh in x and y, and builds a sprite's quad with its corners and texture coordinates
 * in the same order.
 */
#include "engine/Mesh.h"

#include <algorithm>
#include <iterator>

#include "engine/DrawList.h"

namespace hl {

Rect Mesh::Bounds() const {
  if (vertices.empty()) return {};
  // Starts from the first vertex, not from zero, so a mesh away from the origin does not get
  // bounds stretched to it.
  float x0 = vertices[0].x, x1 = x0, y0 = vertices[0].y, y1 = y0;
  for (const Vec3& v : vertices) {
    x0 = std::min(x0, v.x);
    x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y);
    y1 = std::max(y1, v.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Mesh Mesh::FromSprite(const Sprite& s) {
  Mesh m;
  m.name = s.name;
  const Vec2 size = s.SizeInUnits();
  // The pivot is a fraction of the size: 0.5 of a width of 2 puts the left edge at -1.
  const float x0 = -s.pivot.x * size.x, y0 = -s.pivot.y * size.y;
  m.vertices = {{x0, y0, 0}, {x0 + size.x, y0, 0}, {x0 + size.x, y0 + size.y, 0}, {x0, y0 + size.y, 0}};
  const float tw = s.texture ? float(s.texture->Width()) : 1, th = s.texture ? float(s.texture->Height()) : 1;
  // Texture rows run down, texture coordinates up.
  const float u0 = s.rect.x / tw, u1 = (s.rect.x + s.rect.w) / tw;
  // A rect with y = 0 and h = 32 in a texture 128 high gives v1 = 1 and v0 = 0.75.
  const float v1 = 1 - s.rect.y / th, v0 = 1 - (s.rect.y + s.rect.h) / th;
  m.uv = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  m.triangles.assign(std::begin(DrawList::kQuadIndices), std::end(DrawList::kQuadIndices));
  return m;
}

}  // namespace hl
