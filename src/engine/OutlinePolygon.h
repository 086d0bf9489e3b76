#pragma once
// The outline of a sprite's opaque pixels as a few closed polygons (an
// island each, holes included), traced around the pixels and simplified to a
// few dozen vertices. Paths are in the node's local units, around the
// sprite's pivot; bounds and point tests are in world space.
#include <vector>

#include "engine/Node.h"
#include "engine/Texture.h"
#include "engine/Types.h"

namespace hl {

class OutlinePolygon : public Component {
 public:
  using Path = std::vector<Vec2>;

  OutlinePolygon() = default;
  explicit OutlinePolygon(const Sprite& sprite) : paths_(Trace(sprite)) {}

  // alphaThreshold: a pixel is opaque from this alpha on. maxVertices: a path
  // is simplified further until it has at most this many points.
  static std::vector<Path> Trace(const Sprite& sprite, uint8_t alphaThreshold = 8, int maxVertices = 48);

  int GetPathCount() const { return int(paths_.size()); }
  const Path& GetPath(int i) const { return paths_[size_t(i)]; }
  void SetPaths(std::vector<Path> paths) { paths_ = std::move(paths); }
  int GetTotalPointCount() const;

  // World-space bounds of all paths (x, y the lower-left corner).
  Rect GetBounds() const;
  // Inside by the even-odd rule, so holes are outside.
  bool OverlapPoint(Vec2 world) const;
  // The same test in local units.
  bool ContainsLocal(Vec2 local) const;

 private:
  std::vector<Path> paths_;
};

}  // namespace hl
