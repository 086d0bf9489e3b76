/*
 * Draws a string as one textured quad, keeping the texture together with the inputs it was made
 * from so that Submit can tell when it is out of date.
 */
#include "engine/ui/Text.h"

#include <cmath>

namespace hl::ui {

Vec2 Text::GetPreferredSize() const { return Font::Measure(text_, int(std::lround(fontSize_))); }

void Text::Submit(DrawList& out, const ViewTransform& view) {
  const Rgba8 color = DrawColor();
  if (text_.empty() || color.a == 0) return;
  RectTransform& rt = GetRectTransform();
  rt.Sync();
  const Rect r = rt.GetRect();
  // Screen pixels per reference pixel here (the canvas scale times any local scale).
  const float scale = std::fabs(GetNode().GetLossyScale().y) * view.PixelsPerUnit();
  const int pixelSize = int(std::lround(fontSize_ * scale));
  if (pixelSize <= 0) return;
  // Zero stands for no wrapping, so wrapped text in a very narrow rectangle still gets a width of
  // 1.
  const int wrap = wrap_ ? std::max(1, int(r.w * scale)) : 0;
  // A render that gave nothing leaves raster_ empty and is tried again on the next call.
  if (!raster_ || rasterText_ != text_ || rasterSize_ != pixelSize || rasterWrap_ != wrap || rasterAlign_ != alignment_) {
    raster_ = Font::Render(text_, pixelSize, wrap, alignment_);
    rasterText_ = text_;
    rasterSize_ = pixelSize;
    rasterWrap_ = wrap;
    rasterAlign_ = alignment_;
  }
  if (!raster_) return;
  const float w = raster_->Width() / scale, h = raster_->Height() / scale;
  const float x0 = r.x + (r.w - w) * AnchorX(alignment_), y0 = r.y + (r.h - h) * AnchorY(alignment_);
  Vec2 px[4];
  PixelCorners(view, {x0, y0, w, h}, px);
  // Upright text lands on whole pixels, so the glyphs stay sharp.
  if (std::fabs(px[0].y - px[1].y) < 0.01f) {
    // One shift, taken from a single corner, moves all four, so the quad keeps its size.
    const Vec2 d{std::round(px[3].x) - px[3].x, std::round(px[3].y) - px[3].y};
    for (Vec2& p : px) p += d;
  }
  const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  out.AddQuad(raster_.get(), px, uvs, color);
}

}  // namespace hl::ui
