/*
 * Turns a list of points into triangles in screen pixels: a quad for each segment and a disc at
 * each point, all in one colour and handed to the draw list in a single call. The vertex and index
 * buffers are members, cleared and refilled on each call.
 */
#include "engine/LineRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hl {

LineRenderer::LineRenderer() : material_(std::make_shared<Material>()) {}

void LineRenderer::Submit(DrawList& out, const ViewTransform& view) {
  if (points_.empty() || width_ <= 0) return;
  const Color c = material_->GetColor();
  if (c.a <= 0) return;
  const Rgba8 col = Rgba8::From(c);
  const Mat34 m = worldSpace_ ? Mat34::Identity() : GetNode().GetWorldMatrix();
  // Half the line's width in pixels: a width of 0.1 at 100 pixels per unit gives 5.
  const float r = 0.5f * width_ * view.PixelsPerUnit();
  verts_.clear();
  indices_.clear();
  auto vert = [&](Vec2 p) {
    verts_.push_back({p, col, {0, 0}});
    return int(verts_.size()) - 1;
  };
  std::vector<Vec2> px(points_.size());
  for (size_t i = 0; i < points_.size(); ++i) px[i] = view.Apply(m.MultiplyPoint(points_[i]));
  // Segments as quads.
  for (size_t i = 0; i + 1 < px.size(); ++i) {
    Vec2 d = px[i + 1] - px[i];
    float len = d.Length();
    // Points that nearly coincide give no direction, and dividing by their length could divide by
    // zero. Their discs still cover the spot.
    if (len < 1e-4f) continue;
    // The segment's normal scaled to r: d = (10, 0) with r = 5 gives (0, 5).
    Vec2 n{-d.y / len * r, d.x / len * r};
    int a = vert(px[i] + n), b = vert(px[i] - n), e = vert(px[i + 1] - n), f = vert(px[i + 1] + n);
    indices_.insert(indices_.end(), {a, b, e, a, e, f});
  }
  // Round joins and caps: a disc at every point hides the gaps between segments.
  const int sides = std::clamp(int(r * 0.8f), 8, 32);
  for (Vec2 p : px) {
    int centre = vert(p);
    int firstRim = int(verts_.size());
    for (int k = 0; k < sides; ++k) {
      float a = 2 * std::numbers::pi_v<float> * k / sides;
      vert({p.x + r * std::cos(a), p.y + r * std::sin(a)});
    }
    // The modulo closes the fan by joining the last rim vertex to the first.
    for (int k = 0; k < sides; ++k) indices_.insert(indices_.end(), {centre, firstRim + k, firstRim + (k + 1) % sides});
  }
  TexturePtr tex = material_->GetMainTexture();
  out.AddTriangles(tex.get(), verts_, indices_);
}

}  // namespace hl
