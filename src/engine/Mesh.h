#pragma once
// Triangles with texture coordinates, in the node's local space. Texture
// coordinates run 0..1 from the texture's bottom-left, v up.
#include <memory>
#include <string>
#include <vector>

#include "engine/Texture.h"
#include "engine/Types.h"

namespace hl {

struct Mesh {
  std::string name;
  std::vector<Vec3> vertices;
  std::vector<Vec2> uv;
  std::vector<int> triangles;  // three vertex indices each
  std::vector<Color> colors;   // empty: white

  // Local bounds of the vertices (x, y); empty rect when there are none.
  Rect Bounds() const;
  // The sprite's rectangle as two triangles around its pivot, in units.
  static Mesh FromSprite(const Sprite& sprite);
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace hl
