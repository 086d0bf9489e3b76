/*
 * Draws a mesh by moving its vertices to screen pixels, tinting them and passing them with the
 * material's texture to the draw list. The material stays shared until GetMaterial is called.
 */
#include "engine/MeshRenderer.h"

namespace hl {

Material& MeshRenderer::GetMaterial() {
  if (!material_) {
    material_ = std::make_shared<Material>();
    ownsMaterial_ = true;
  } else if (!ownsMaterial_) {
    // Other renderers keep the shared material; ownsMaterial_ stops later calls from copying
    // again.
    material_ = std::make_shared<Material>(*material_);
    ownsMaterial_ = true;
  }
  return *material_;
}

void MeshRenderer::Submit(DrawList& out, const ViewTransform& view) {
  if (!mesh_ || !material_ || mesh_->triangles.empty()) return;
  const Mesh& m = *mesh_;
  const Texture* tex = material_->GetDrawTexture();
  const Color tint = material_->GetVertexTint();
  const Mat34 world = GetNode().GetWorldMatrix();
  // Coordinates or colours that do not match the vertex count are ignored as a whole, so the loop
  // cannot index past their end.
  const bool hasUv = m.uv.size() == m.vertices.size();
  const bool hasColors = m.colors.size() == m.vertices.size();
  scratch_.resize(m.vertices.size());
  for (size_t i = 0; i < m.vertices.size(); ++i) {
    Color c = tint;
    if (hasColors) c = {c.r * m.colors[i].r, c.g * m.colors[i].g, c.b * m.colors[i].b, c.a * m.colors[i].a};
    const Vec2 uv = hasUv ? m.uv[i] : Vec2{};
    scratch_[i] = {view.Apply(world.MultiplyPoint(m.vertices[i])), Rgba8::From(c), {uv.x, 1 - uv.y}};
  }
  // A bad index would read past the vertices; such a mesh draws nothing.
  for (int idx : m.triangles)
    if (idx < 0 || size_t(idx) >= m.vertices.size()) return;
  // Leftover indices that form no whole triangle are dropped: 8 become 6.
  out.AddTriangles(tex, scratch_, {m.triangles.data(), m.triangles.size() - m.triangles.size() % 3});
}

}  // namespace hl
