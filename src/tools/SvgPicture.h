#pragma once
// An authored picture: an SVG whose groups "level-1", "level-2", ... hold the
// parts each level paints (every part an element with an id) and an optional
// group "linear" of extra detail lines. Parts are rasterised white in the
// shape that stays visible once the parts drawn after them cover them; the
// line art is every part's outline (hidden where a later part covers it)
// plus the detail lines.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Texture.h"
#include "engine/Types.h"

namespace hl {

class SvgPicture {
 public:
  struct Level {
    std::string id;                  // "level-N"
    std::vector<std::string> parts;  // in document order
  };

  // Throws ContentError naming the file when it cannot be read or has no levels.
  static SvgPicture Load(const std::string& path);
  ~SvgPicture();
  SvgPicture(SvgPicture&&) noexcept;
  SvgPicture& operator=(SvgPicture&&) noexcept;

  const std::string& GetPath() const { return path_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<Level>& GetLevels() const { return levels_; }
  bool HasPart(const std::string& id) const;

  // Canvas-sized textures: a part in white with its visible alpha, and its
  // colour as drawn (the most common opaque colour).
  std::shared_ptr<Texture> PartTexture(const std::string& id) const;
  Color PartColor(const std::string& id) const;
  std::shared_ptr<Texture> LineArtTexture() const;
  // The finished picture: every part in its colour (white when none is
  // given) under the line art.
  std::shared_ptr<Texture> Composite(const std::map<std::string, Color>& colors) const;

  // Cut a canvas-sized texture down to its opaque pixels; the pivot stays on
  // the canvas centre, so every sprite of the picture lines up at the origin.
  static SpritePtr CropToSprite(const Texture& canvas, const std::string& name);
  // Any SVG drawn whole, scaled to fit a square of size pixels (icons).
  static std::shared_ptr<Texture> Rasterize(const std::string& path, int size);

 private:
  SvgPicture() = default;
  void RenderParts() const;

  std::string path_;
  std::string data_;
  int width_ = 0, height_ = 0;
  std::vector<Level> levels_;
  bool hasLinear_ = false;
  std::vector<std::string> partOrder_;  // every part, document order
  struct Rendered;
  mutable std::unique_ptr<Rendered> rendered_;
};

}  // namespace hl
