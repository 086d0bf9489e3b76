/*
 * Decodes a PNG on demand and finds it again through a weak pointer. Copies of a LazySprite share
 * one File record, so a sprite decoded through one copy serves the others.
 */
#include "engine/LazySprite.h"

#include "engine/Log.h"
#include "engine/Png.h"

namespace hl {

LazySprite LazySprite::FromFile(std::filesystem::path png, std::string name, Vec2 pivot, float pixelsPerUnit) {
  LazySprite s;
  s.file_ = std::make_shared<File>(File{std::move(png), std::move(name), pivot, pixelsPerUnit, {}});
  return s;
}

SpritePtr LazySprite::Get() const {
  if (held_ || !file_) return held_;
  if (SpritePtr shown = file_->shown.lock()) return shown;
  TexturePtr texture = Png::Load(file_->png.string());
  // A failure is not remembered: the next call tries the file again.
  if (!texture) {
    HL_LOG(Warning, file_->png.string() << ": cannot be read as a PNG, nothing shown for " << file_->name);
    return nullptr;
  }
  SpritePtr sprite = MakeSprite(std::move(texture), file_->pivot, file_->pixelsPerUnit, file_->name);
  file_->shown = sprite;
  return sprite;
}

bool LazySprite::IsLoaded() const { return held_ || (file_ && !file_->shown.expired()); }

}  // namespace hl
