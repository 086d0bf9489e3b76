#pragma once
// Textures with CPU pixel access, and the sprites and atlases cut from them.
// Pixels are RGBA, 8 bits a channel, straight alpha, row 0 at the top. The GPU
// copy is the renderer's business: it uploads when the texture changed since
// its last upload, so any number of edits in a frame cost one upload.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace hl {

// A rectangle of whole pixels, y down (of a texture, or of a target).
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
  bool Empty() const { return w <= 0 || h <= 0; }
  // The smallest rectangle holding both; the part in both (empty: w, h 0).
  PixelRect Union(const PixelRect& o) const;
  PixelRect Intersect(const PixelRect& o) const;
};

struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(Rgba8, Rgba8) = default;
  static Rgba8 From(const Color& c);
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

class Texture {
 public:
  Texture(int width, int height, std::string name = {});
  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::string& GetName() const { return name_; }
  Rgba8* Pixels() { return pixels_.data(); }
  const Rgba8* Pixels() const { return pixels_.data(); }
  Rgba8 GetPixel(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }
  void SetPixel(int x, int y, Rgba8 c) { pixels_[size_t(y) * width_ + x] = c; MarkDirty(); }
  void Fill(Rgba8 c);
  // Anyone writing through Pixels() says so (and where, when only a part
  // changed), and the next draw uploads once, only what changed.
  void MarkDirty() { MarkDirty({0, 0, width_, height_}); }
  void MarkDirty(const PixelRect& area);
  bool IsDirty() const { return dirty_; }
  // A consumer that caught up (the renderer after an upload) clears it;
  // changes are counted afresh from here.
  void ClearDirty() const;
  // Grows on every change: lets several consumers (the GPU copy, a derived
  // texture) each tell whether they are behind.
  uint64_t Version() const { return version_; }
  // A rectangle holding every change made after the given version: the
  // whole texture when those go back past the last ClearDirty, empty when
  // there were none.
  PixelRect ChangedSince(uint64_t version) const;
  // Renderer-owned upload, opaque here; mutable because drawing a const
  // texture still has to keep its GPU copy current.
  mutable std::shared_ptr<void> gpu;

 private:
  int width_, height_;
  std::string name_;
  std::vector<Rgba8> pixels_;
  mutable bool dirty_ = true;
  uint64_t version_ = 1;
  // Where the changes after version changedFrom_ lie.
  mutable PixelRect changed_;
  mutable uint64_t changedFrom_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

// A scaled copy: each target pixel averages the source pixels it covers.
TexturePtr ResizeTexture(const Texture& source, int width, int height);
// A copy in one colour: each pixel's own colour times it, its alpha kept.
TexturePtr TintTexture(const Texture& source, const Color& color);

// A rectangle of a texture with a pivot; 100 pixels make one world unit.
struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  Rect rect;            // in texture pixels, y down from the texture's top
  Vec2 pivot{0.5f, 0.5f};  // 0..1 of the rectangle, from its bottom-left
  float pixelsPerUnit = 100;
  // Nine-slice borders in pixels (left, bottom, right, top): the corners keep
  // their size when a sliced UI image stretches.
  float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;

  Vec2 SizeInUnits() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
  bool HasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

// A sprite over a whole texture.
SpritePtr MakeSprite(TexturePtr texture, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100, std::string name = {});
// The pixels of a sprite's rectangle (clipped to its texture) as a texture of
// their own; an empty texture when the sprite has none.
TexturePtr CopySpritePixels(const Sprite& sprite);

// Sprites looked up by name ("1", "2", ..., "White", "Linear").
class SpriteAtlas {
 public:
  void Add(SpritePtr sprite) { sprites_.push_back(std::move(sprite)); }
  SpritePtr GetSprite(const std::string& name) const {
    for (auto& s : sprites_)
      if (s->name == name) return s;
    return nullptr;
  }
  const std::vector<SpritePtr>& GetSprites() const { return sprites_; }
  size_t GetSpriteCount() const { return sprites_.size(); }

 private:
  std::vector<SpritePtr> sprites_;
};

using SpriteAtlasPtr = std::shared_ptr<const SpriteAtlas>;

}  // namespace hl
