#pragma once
// A line through a list of points, with round joins and caps, in the colour
// of its material.
#include <vector>

#include "engine/Material.h"
#include "engine/Renderer.h"

namespace hl {

class LineRenderer : public Renderer {
 public:
  LineRenderer();

  int GetPositionCount() const { return int(points_.size()); }
  void SetPositionCount(int n) { points_.resize(n > 0 ? size_t(n) : 0); }
  Vec3 GetPosition(int i) const { return points_[size_t(i)]; }
  void SetPosition(int i, Vec3 p) { points_[size_t(i)] = p; }
  void SetPositions(std::vector<Vec3> points) { points_ = std::move(points); }
  const std::vector<Vec3>& GetPositions() const { return points_; }
  // World units.
  float GetWidth() const { return width_; }
  void SetWidth(float w) { width_ = w; }
  // Points are world positions unless this is off (then local to the node).
  bool GetUseWorldSpace() const { return worldSpace_; }
  void SetUseWorldSpace(bool w) { worldSpace_ = w; }

  const MaterialPtr& GetSharedMaterial() const { return material_; }
  void SetSharedMaterial(MaterialPtr m) { material_ = std::move(m); }
  Material& GetMaterial() { return *material_; }

  int GetRenderQueue() const override { return material_->GetRenderQueue(); }
  void Submit(DrawList& out, const ViewTransform& view) override;

 private:
  std::vector<Vec3> points_;
  float width_ = 0.1f;
  bool worldSpace_ = true;
  MaterialPtr material_;
  std::vector<DrawVertex> verts_;
  std::vector<int> indices_;
};

}  // namespace hl
