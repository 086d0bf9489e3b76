#pragma once
// Draws a mesh with a material. The material may be shared between
// renderers; GetMaterial() gives this renderer its own copy first, so a
// change (a painted texture) stays on this renderer.
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/Renderer.h"

namespace hl {

class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh_(std::move(mesh)), material_(std::move(material)) {}

  const MeshPtr& GetMesh() const { return mesh_; }
  void SetMesh(MeshPtr mesh) { mesh_ = std::move(mesh); }
  const MaterialPtr& GetSharedMaterial() const { return material_; }
  void SetSharedMaterial(MaterialPtr m) { material_ = std::move(m); ownsMaterial_ = false; }
  // This renderer's own material (copied from the shared one on first use).
  Material& GetMaterial();

  int GetRenderQueue() const override { return material_ ? material_->GetRenderQueue() : kDefaultQueue; }
  void Submit(DrawList& out, const ViewTransform& view) override;

 private:
  MeshPtr mesh_;
  MaterialPtr material_;
  bool ownsMaterial_ = false;
  std::vector<DrawVertex> scratch_;
};

}  // namespace hl
