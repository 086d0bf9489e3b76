/*
 * Gathers triangles into shared vertex and index arrays and groups neighbours with the same
 * texture, clip and kind into batches, which keep the order of the calls. The clip stack decides
 * which rectangle a new batch gets.
 */
#include "engine/DrawList.h"


namespace hl {

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  clips_.clear();
  clipStack_.clear();
}

DrawBatch& DrawList::BatchFor(const Texture* texture, bool quads) {
  const int clip = clipStack_.empty() ? -1 : clipStack_.back();
  // Only the last batch may grow: joining an earlier one would change what is drawn over what.
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip ||
      batches_.back().quads != quads) {
    DrawBatch b;
    b.texture = texture;
    b.clip = clip;
    b.quads = quads;
    b.firstVertex = int(vertices_.size());
    b.firstIndex = int(indices_.size());
    batches_.push_back(b);
  }
  return batches_.back();
}

void DrawList::AddQuad(const Texture* texture, const Vec2 corners[4], const Vec2 uvs[4], Rgba8 color) {
  DrawBatch& b = BatchFor(texture, true);
  // Indices count within the batch: its second quad has base 4 and adds 4 5 7 5 6 7.
  const int base = b.vertexCount;
  for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], color, uvs[i]});
  for (int i : kQuadIndices) indices_.push_back(base + i);
  b.vertexCount += 4;
  b.indexCount += 6;
}

void DrawList::AddTriangles(const Texture* texture, std::span<const DrawVertex> vertices, std::span<const int> indices) {
  if (vertices.empty() || indices.empty()) return;
  DrawBatch& b = BatchFor(texture, false);
  const int base = b.vertexCount;
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (int i : indices) indices_.push_back(base + i);
  b.vertexCount += int(vertices.size());
  b.indexCount += int(indices.size());
}

void DrawList::PushClip(PixelRect rect) {
  // Popping shortens only the stack; clips_ keeps each rectangle until Clear, since batches refer
  // to it by index.
  if (!clipStack_.empty()) rect = rect.Intersect(clips_[size_t(clipStack_.back())]);
  clips_.push_back(rect);
  clipStack_.push_back(int(clips_.size()) - 1);
}

void DrawList::PopClip() {
  if (!clipStack_.empty()) clipStack_.pop_back();
}

}  // namespace hl
