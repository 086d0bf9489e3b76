#pragma once
// A sprite that stays in its PNG file until it is shown: decoded when first
// asked for, shared while anyone holds it, and let go with the last holder
// (decoded again when asked for after that). So content of any size costs
// the memory of what is on screen. One made from a sprite in memory simply
// holds it.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Texture.h"

namespace hl {

class LazySprite {
 public:
  LazySprite() = default;
  LazySprite(SpritePtr sprite) : held_(std::move(sprite)) {}  // NOLINT: a sprite in memory is one already
  // A sprite over the whole picture in `png`.
  static LazySprite FromFile(std::filesystem::path png, std::string name, Vec2 pivot, float pixelsPerUnit);

  // nullptr when there is none, or the file cannot be read (logged).
  SpritePtr Get() const;
  explicit operator bool() const { return held_ || file_; }
  // Decoded and held by someone now (always, for one made in memory).
  bool IsLoaded() const;

 private:
  struct File {
    std::filesystem::path png;
    std::string name;
    Vec2 pivot;
    float pixelsPerUnit;
    std::weak_ptr<const Sprite> shown;
  };
  SpritePtr held_;
  std::shared_ptr<File> file_;
};

}  // namespace hl
