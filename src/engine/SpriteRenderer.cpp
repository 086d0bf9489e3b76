/*
 * Turns a sprite into one textured quad: the pivot and the node's world matrix give the corners,
 * and the view maps them to the target. Corners and texture coordinates share one order, so
 * neither can be reordered alone.
 */
#include "engine/SpriteRenderer.h"

namespace hl {

void SpriteRenderer::GetWorldCorners(Vec3 out[4]) const {
  const Sprite& s = *sprite_;
  const Vec2 size = s.SizeInUnits();
  // The pivot lands on the node's origin: a 2 x 1 unit sprite with pivot (0.5, 0.5) starts at (-1,
  // -0.5).
  const float x0 = -s.pivot.x * size.x, y0 = -s.pivot.y * size.y;
  const Mat34 m = GetNode().GetWorldMatrix();
  out[0] = m.MultiplyPoint({x0, y0, 0});
  out[1] = m.MultiplyPoint({x0 + size.x, y0, 0});
  out[2] = m.MultiplyPoint({x0 + size.x, y0 + size.y, 0});
  out[3] = m.MultiplyPoint({x0, y0 + size.y, 0});
}

void SpriteRenderer::Submit(DrawList& out, const ViewTransform& view) {
  if (!sprite_ || !sprite_->texture || color_.a <= 0) return;
  const Sprite& s = *sprite_;
  Vec3 world[4];
  GetWorldCorners(world);
  Vec2 px[4];
  for (int i = 0; i < 4; ++i) px[i] = view.Apply(world[i]);
  const float tw = float(s.texture->Width()), th = float(s.texture->Height());
  float u0 = s.rect.x / tw, u1 = (s.rect.x + s.rect.w) / tw;
  float vTop = s.rect.y / th, vBottom = (s.rect.y + s.rect.h) / th;
  // Flipping swaps texture coordinates only, so GetWorldCorners gives the same corners either way.
  if (flipX_) std::swap(u0, u1);
  if (flipY_) std::swap(vTop, vBottom);
  const Vec2 uvs[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
  out.AddQuad(s.texture.get(), px, uvs, Rgba8::From(color_));
}

}  // namespace hl
