#pragma once
// What renderers hand to the drawing pass: textured, coloured triangles in
// target pixels (y down), batched by texture and clip rectangle. Renderers
// build it from engine types only; the SDL side just plays it back.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Texture.h"
#include "engine/Types.h"

namespace hl {

// Laid out like the SDL vertex so a batch goes to the GPU without a copy.
struct DrawVertex {
  Vec2 position;
  Rgba8 color;
  Vec2 uv;
};

struct DrawBatch {
  const Texture* texture = nullptr;  // nullptr: plain colour
  int clip = -1;                     // index into clips, -1 none
  int firstVertex = 0, vertexCount = 0;
  int firstIndex = 0, indexCount = 0;  // indices count from the batch's first vertex
  bool quads = false;                  // only AddQuad's: four vertices and six indices each
};

// Maps world (or canvas) coordinates to target pixels: px = x * sx + ox, py = y * sy + oy.
struct ViewTransform {
  float sx = 1, ox = 0, sy = -1, oy = 0;
  Vec2 Apply(Vec3 p) const { return {p.x * sx + ox, p.y * sy + oy}; }
  // Target pixels per unit along x (the same along y, up to its sign).
  float PixelsPerUnit() const { return sx < 0 ? -sx : sx; }
};

class DrawList {
 public:
  // A quad's two triangles, split along the 1-3 diagonal: the software
  // renderer then sees the pair as one upright rectangle and copies it
  // instead of filling two triangles.
  static constexpr int kQuadIndices[6] = {0, 1, 3, 1, 2, 3};

  void Clear();
  bool Empty() const { return batches_.empty(); }

  // Four corners in target pixels, in the order bottom-left, bottom-right,
  // top-right, top-left, with their texture coordinates (v down).
  void AddQuad(const Texture* texture, const Vec2 corners[4], const Vec2 uvs[4], Rgba8 color);
  // Raw triangles; indices count from the first of these vertices.
  void AddTriangles(const Texture* texture, std::span<const DrawVertex> vertices, std::span<const int> indices);

  // Clipping nests: a pushed rectangle is cut to the one around it.
  void PushClip(PixelRect rect);
  void PopClip();

  const std::vector<DrawBatch>& Batches() const { return batches_; }
  const std::vector<DrawVertex>& Vertices() const { return vertices_; }
  const std::vector<int>& Indices() const { return indices_; }
  const std::vector<PixelRect>& Clips() const { return clips_; }

 private:
  DrawBatch& BatchFor(const Texture* texture, bool quads);

  std::vector<DrawVertex> vertices_;
  std::vector<int> indices_;
  std::vector<DrawBatch> batches_;
  std::vector<PixelRect> clips_;
  std::vector<int> clipStack_;
};

}  // namespace hl
