#pragma once
// A UI image: a sprite (a white box when absent) tinted by its colour, drawn
// simple (stretched), sliced (nine-slice: corners keep their size, so
// rounded panels stay round) or filled (a fill amount 0..1 grows it from one
// side: progress bars; a sprite with borders grows as a rounded bar).
#include "engine/Texture.h"
#include "engine/ui/Graphic.h"

namespace hl::ui {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical };

  Image() = default;
  explicit Image(SpritePtr sprite) : sprite_(std::move(sprite)) {}

  const SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(SpritePtr s) { sprite_ = std::move(s); }
  Type GetType() const { return type_; }
  void SetType(Type t) { type_ = t; }
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  // Fill from the left / bottom (false) or from the right / top (true).
  bool GetFillFromEnd() const { return fillFromEnd_; }
  void SetFillFromEnd(bool e) { fillFromEnd_ = e; }
  float GetFillAmount() const { return fill_; }
  void SetFillAmount(float f) { fill_ = f < 0 ? 0 : f > 1 ? 1 : f; }
  // Keeps the sprite's aspect inside the rectangle (simple images).
  bool GetPreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool p) { preserveAspect_ = p; }
  // Scale of the nine-slice corners (2: corners drawn twice their pixel size).
  float GetSliceScale() const { return sliceScale_; }
  void SetSliceScale(float s) { sliceScale_ = s; }
  // Rectangle size = the sprite's pixel size.
  void SetNativeSize();

  void Submit(DrawList& out, const ViewTransform& view) override;

 private:
  SpritePtr sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  bool fillFromEnd_ = false;
  float fill_ = 1;
  bool preserveAspect_ = false;
  float sliceScale_ = 1;
};

}  // namespace hl::ui
