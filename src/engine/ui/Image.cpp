/*
 * Turns a sprite and a rectangle into textured quads. Submit works out the rectangle and texture
 * coordinates, then draws sliced images as up to nine quads; other types may first be narrowed to
 * the sprite's aspect and then cut to the fill amount. Filled sprites with borders go back through
 * the slicing code on the shortened rectangle.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/Shapes.h"

namespace hl::ui {

void Image::SetNativeSize() {
  if (sprite_) GetRectTransform().SetSize({sprite_->rect.w, sprite_->rect.h});
}

void Image::Submit(DrawList& out, const ViewTransform& view) {
  const Rgba8 color = DrawColor();
  if (color.a == 0) return;
  const SpritePtr& sprite = sprite_ ? sprite_ : Shapes::White();
  const Texture* tex = sprite->texture.get();
  if (!tex || tex->Width() == 0) return;
  RectTransform& rt = GetRectTransform();
  // Brings the position in line with the anchors before the world matrix is read below.
  rt.Sync();
  Rect r = rt.GetRect();
  const float tw = float(tex->Width()), th = float(tex->Height());
  const Rect& sr = sprite->rect;
  // Texture coordinates of the sprite, v down.
  float u0 = sr.x / tw, u1 = (sr.x + sr.w) / tw, vTop = sr.y / th, vBottom = (sr.y + sr.h) / th;
  const Mat34 m = GetNode().GetWorldMatrix();
  auto quad = [&](float x0, float y0, float x1, float y1, float qu0, float qv0, float qu1, float qv1) {
    // qv0 at y0 (bottom), qv1 at y1 (top).
    if (x1 <= x0 || y1 <= y0) return;
    const Vec2 px[4] = {view.Apply(m.MultiplyPoint({x0, y0, 0})), view.Apply(m.MultiplyPoint({x1, y0, 0})),
                        view.Apply(m.MultiplyPoint({x1, y1, 0})), view.Apply(m.MultiplyPoint({x0, y1, 0}))};
    const Vec2 uvs[4] = {{qu0, qv0}, {qu1, qv0}, {qu1, qv1}, {qu0, qv1}};
    out.AddQuad(tex, px, uvs, color);
  };

  // Nine slices over a rectangle: the corners keep their size, shrinking
  // together only when the rectangle is smaller than they are.
  auto sliced = [&](const Rect& r) {
    float bl = sprite->borderLeft * sliceScale_, br = sprite->borderRight * sliceScale_;
    float bb = sprite->borderBottom * sliceScale_, bt = sprite->borderTop * sliceScale_;
    // Two borders of 30 in a width of 40 are scaled by 40/60 to 20 each, leaving no middle column.
    const float kx = bl + br > r.w && bl + br > 0 ? r.w / (bl + br) : 1;
    const float ky = bb + bt > r.h && bb + bt > 0 ? r.h / (bb + bt) : 1;
    bl *= kx; br *= kx; bb *= ky; bt *= ky;
    const float xs[4] = {r.x, r.x + bl, r.x + r.w - br, r.x + r.w};
    const float ys[4] = {r.y, r.y + bb, r.y + r.h - bt, r.y + r.h};
    // Texture coordinates use the unscaled borders: slice scale and shrinking change the drawn
    // size, not the part of the sprite sampled.
    const float us[4] = {u0, (sr.x + sprite->borderLeft) / tw, (sr.x + sr.w - sprite->borderRight) / tw, u1};
    const float vs[4] = {vBottom, (sr.y + sr.h - sprite->borderBottom) / th, (sr.y + sprite->borderTop) / th, vTop};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) quad(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1]);
  };
  if (type_ == Type::Sliced && sprite->HasBorder()) {
    sliced(r);
    return;
  }
  if (preserveAspect_ && sr.w > 0 && sr.h > 0 && r.w > 0 && r.h > 0) {
    const float aspect = sr.w / sr.h;
    // A 2:1 sprite in a 100 x 100 rectangle gets height 50. The pivot shares out the spare 50: at
    // 0.5 the image is centred, at 0 it stays at the bottom.
    if (r.w / r.h > aspect) {
      const float w = r.h * aspect;
      r.x += (r.w - w) * rt.GetPivot().x;
      r.w = w;
    } else {
      const float h = r.w / aspect;
      r.y += (r.h - h) * rt.GetPivot().y;
      r.h = h;
    }
  }
  if (type_ == Type::Filled) {
    if (fill_ <= 0) return;
    // A sprite with borders fills as a growing nine-slice bar (rounded ends
    // stay round); any other is cut like a picture being uncovered.
    const bool bar = sprite->HasBorder();
    if (fillMethod_ == FillMethod::Horizontal) {
      // At fill 0.25 a 200-wide picture draws 50 units. From the end, x moves by 150 and only the
      // last quarter of the texture is shown.
      const float w = r.w * fill_, du = (u1 - u0) * fill_;
      if (fillFromEnd_) {
        r.x += r.w - w;
        // A bar leaves the texture coordinates alone, because the slicing lambda captures them by
        // reference and needs the full sprite.
        if (!bar) u0 = u1 - du;
      } else if (!bar) {
        u1 = u0 + du;
      }
      r.w = w;
    } else {
      const float h = r.h * fill_, dv = (vBottom - vTop) * fill_;
      if (fillFromEnd_) {
        r.y += r.h - h;
        if (!bar) vBottom = vTop + dv;
      } else if (!bar) {
        // v runs down the texture, so filling from the bottom keeps vBottom and pulls vTop towards
        // it.
        vTop = vBottom - dv;
      }
      r.h = h;
    }
    if (bar) {
      sliced(r);
      return;
    }
  }
  quad(r.x, r.y, r.x + r.w, r.y + r.h, u0, vBottom, u1, vTop);
}

}  // namespace hl::ui
