/*
 * Holds pixels in memory and tracks where they changed, so a consumer can refresh just that part.
 * MarkDirty raises the version and widens a single changed rectangle; ClearDirty empties it and
 * notes the version from which ChangedSince can answer exactly. The functions below the class
 * build new textures and sprites and leave their source untouched.
 */
#include "engine/Texture.h"

#include <algorithm>
#include <cmath>

namespace hl {

Rgba8 Rgba8::From(const Color& c) {
  // Clamping comes first so that 1.2 gives 255 instead of wrapping; 0.5 gives 127.5, rounded to
  // 128.
  auto q = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

PixelRect PixelRect::Union(const PixelRect& o) const {
  // An empty rectangle's position must not count, or a cleared one at 0, 0 would stretch each
  // union to the origin.
  if (Empty()) return o;
  if (o.Empty()) return *this;
  const int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
  return {x0, y0, std::max(x + w, o.x + o.w) - x0, std::max(y + h, o.y + o.h) - y0};
}

PixelRect PixelRect::Intersect(const PixelRect& o) const {
  const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  const int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The pixel count and changed_ use the clamped members, which works because width_ and height_ are
// declared before them.
Texture::Texture(int width, int height, std::string name)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), name_(std::move(name)),
      pixels_(size_t(width_) * height_), changed_{0, 0, width_, height_} {}

void Texture::MarkDirty(const PixelRect& area) {
  dirty_ = true;
  ++version_;
  changed_ = changed_.Union(area.Intersect({0, 0, width_, height_}));
}

void Texture::ClearDirty() const {
  dirty_ = false;
  changed_ = {};
  changedFrom_ = version_;
}

PixelRect Texture::ChangedSince(uint64_t version) const {
  // If ClearDirty ran at version 5 and two edits followed, version 7 gives nothing, 5 and 6 both
  // give the union of the two edits, and 4 gives the whole texture.
  if (version >= version_) return {};
  if (version < changedFrom_) return {0, 0, width_, height_};
  return changed_;
}

void Texture::Fill(Rgba8 c) {
  std::fill(pixels_.begin(), pixels_.end(), c);
  MarkDirty();
}

TexturePtr ResizeTexture(const Texture& src, int width, int height) {
  auto out = std::make_shared<Texture>(std::max(width, 0), std::max(height, 0), src.GetName());
  const int sw = src.Width(), sh = src.Height();
  if (sw == 0 || sh == 0 || out->Width() == 0 || out->Height() == 0) return out;
  const float fx = float(sw) / out->Width(), fy = float(sh) / out->Height();
  const Rgba8* s = src.Pixels();
  Rgba8* d = out->Pixels();
  for (int y = 0; y < out->Height(); ++y) {
    for (int x = 0; x < out->Width(); ++x) {
      // Average the source pixels the target pixel covers (at least one), with
      // colour weighted by alpha so clear pixels do not darken the edges.
      int x0 = int(x * fx), x1 = std::max(x0 + 1, int((x + 1) * fx));
      int y0 = int(y * fy), y1 = std::max(y0 + 1, int((y + 1) * fy));
      // Keeps float rounding from carrying the end past the source's last column.
      x1 = std::min(x1, sw);
      y1 = std::min(y1, sh);
      uint64_t r = 0, g = 0, b = 0, a = 0, n = 0;
      for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) {
          const Rgba8 p = s[size_t(yy) * sw + xx];
          r += uint64_t(p.r) * p.a;
          g += uint64_t(p.g) * p.a;
          b += uint64_t(p.b) * p.a;
          a += p.a;
          ++n;
        }
      Rgba8& o = d[size_t(y) * out->Width() + x];
      if (a == 0) {
        o = {0, 0, 0, 0};
      } else {
        // Adding half the divisor rounds to nearest. An opaque pixel of red 200 beside a clear one
        // gives red 200 and alpha (255 + 1) / 2 = 128.
        o = {uint8_t((r + a / 2) / a), uint8_t((g + a / 2) / a), uint8_t((b + a / 2) / a), uint8_t((a + n / 2) / n)};
      }
    }
  }
  out->MarkDirty();
  return out;
}

SpritePtr MakeSprite(TexturePtr texture, Vec2 pivot, float pixelsPerUnit, std::string name) {
  auto s = std::make_shared<Sprite>();
  // The name and rectangle must be taken from the texture before it is moved from below.
  s->name = name.empty() && texture ? texture->GetName() : std::move(name);
  if (texture) s->rect = {0, 0, float(texture->Width()), float(texture->Height())};
  s->texture = std::move(texture);
  s->pivot = pivot;
  s->pixelsPerUnit = pixelsPerUnit;
  return s;
}

TexturePtr CopySpritePixels(const Sprite& sprite) {
  if (!sprite.texture) return std::make_shared<Texture>(0, 0, sprite.name);
  const Texture& src = *sprite.texture;
  const int x0 = std::clamp(int(std::lround(sprite.rect.x)), 0, src.Width());
  const int y0 = std::clamp(int(std::lround(sprite.rect.y)), 0, src.Height());
  // The origin is clamped first, so the upper bound here cannot go negative: x 90 and width 20 in
  // a texture 100 wide leave 10.
  const int w = std::clamp(int(std::lround(sprite.rect.w)), 0, src.Width() - x0);
  const int h = std::clamp(int(std::lround(sprite.rect.h)), 0, src.Height() - y0);
  auto out = std::make_shared<Texture>(w, h, src.GetName());
  for (int y = 0; y < h; ++y)
    std::copy_n(src.Pixels() + size_t(y0 + y) * src.Width() + x0, w, out->Pixels() + size_t(y) * w);
  out->MarkDirty();
  return out;
}

TexturePtr TintTexture(const Texture& source, const Color& color) {
  auto out = std::make_shared<Texture>(source.Width(), source.Height(), source.GetName());
  const Rgba8 c = Rgba8::From(color);
  const Rgba8* from = source.Pixels();
  Rgba8* to = out->Pixels();
  // Division truncates: 200 x 128 / 255 gives 100. A channel of 255 in the tint leaves the pixel's
  // value unchanged.
  for (size_t i = 0, n = size_t(source.Width()) * size_t(source.Height()); i < n; ++i)
    to[i] = {uint8_t(from[i].r * c.r / 255), uint8_t(from[i].g * c.g / 255), uint8_t(from[i].b * c.b / 255), from[i].a};
  return out;
}

}  // namespace hl
