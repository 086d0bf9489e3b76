#pragma once
// Draws a sprite at its node: size from the sprite (100 pixels a unit) times
// the node's scale, turned with the node, tinted by its colour.
#include "engine/Renderer.h"
#include "engine/Texture.h"

namespace hl {

class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(SpritePtr sprite) : sprite_(std::move(sprite)) {}

  const SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool GetFlipX() const { return flipX_; }
  void SetFlipX(bool f) { flipX_ = f; }
  bool GetFlipY() const { return flipY_; }
  void SetFlipY(bool f) { flipY_ = f; }

  // World-space corners of the drawn sprite: bottom-left, bottom-right, top-right, top-left.
  void GetWorldCorners(Vec3 out[4]) const;

  void Submit(DrawList& out, const ViewTransform& view) override;

 private:
  SpritePtr sprite_;
  Color color_ = Color::White();
  bool flipX_ = false, flipY_ = false;
};

}  // namespace hl
