/*
 * Rasterises text at the pixel height it has on screen and draws it as one quad. The raster is
 * kept between calls with the text and size it was made for, and a mismatch in either renders it
 * again.
 */
#include "engine/TextRenderer.h"

#include <cmath>

namespace hl {

void TextRenderer::Submit(DrawList& out, const ViewTransform& view) {
  if (text_.empty() || color_.a <= 0) return;
  const float unitsTall = fontSize_ / 100.0f;
  // Font size 50 at 200 pixels a unit and scale 1 gives 0.5 x 200 = 100; fabs keeps a mirrored
  // node's size positive.
  const int pixelSize = int(std::lround(unitsTall * view.PixelsPerUnit() * std::fabs(GetNode().GetLossyScale().y)));
  if (pixelSize <= 0) return;
  if (!raster_ || rasterText_ != text_ || rasterSize_ != pixelSize) {
    raster_ = Font::Render(text_, pixelSize, 0, anchor_);
    rasterText_ = text_;
    rasterSize_ = pixelSize;
  }
  if (!raster_) return;
  // Local size in units: the raster's pixels at the font size's scale.
  const float k = unitsTall / float(pixelSize);
  // With those numbers k is 0.005, so a raster 300 pixels wide spans 1.5 units before the node's
  // matrix scales it.
  const float w = raster_->Width() * k, h = raster_->Height() * k;
  const float x0 = -AnchorX(anchor_) * w, y0 = -AnchorY(anchor_) * h;
  const Mat34 m = GetNode().GetWorldMatrix();
  const Vec2 px[4] = {view.Apply(m.MultiplyPoint({x0, y0, 0})), view.Apply(m.MultiplyPoint({x0 + w, y0, 0})),
                      view.Apply(m.MultiplyPoint({x0 + w, y0 + h, 0})), view.Apply(m.MultiplyPoint({x0, y0 + h, 0}))};
  const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  out.AddQuad(raster_.get(), px, uvs, Rgba8::From(color_));
}

}  // namespace hl
