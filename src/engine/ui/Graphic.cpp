/*
 * Multiplies colour and tint channel by channel, alpha included, and carries a rectangle's corners
 * through the world matrix and the view, going round from the local bottom-left by way of the
 * bottom-right.
 */
#include "engine/ui/Graphic.h"

namespace hl::ui {

Rgba8 Graphic::DrawColor() const {
  return Rgba8::From({color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a});
}

void Graphic::PixelCorners(const ViewTransform& view, const Rect& r, Vec2 out[4]) const {
  const Mat34 m = GetNode().GetWorldMatrix();
  out[0] = view.Apply(m.MultiplyPoint({r.x, r.y, 0}));
  out[1] = view.Apply(m.MultiplyPoint({r.x + r.w, r.y, 0}));
  out[2] = view.Apply(m.MultiplyPoint({r.x + r.w, r.y + r.h, 0}));
  out[3] = view.Apply(m.MultiplyPoint({r.x, r.y + r.h, 0}));
}

}  // namespace hl::ui
