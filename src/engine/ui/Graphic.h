#pragma once
// Base of the drawn UI elements (images, texts): a colour, and whether the
// element catches the pointer (also when fully transparent: an invisible
// panel still blocks what lies under it). Drawn in scene order inside its canvas.
#include "engine/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace hl::ui {

class Graphic : public Renderer {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float GetAlpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  bool IsRaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool r) { raycastTarget_ = r; }
  // A state tint multiplied with the colour (a pressed button), apart from the
  // colour so tweens of the colour and button states never fight.
  Color GetTint() const { return tint_; }
  void SetTint(Color t) { tint_ = t; }

  RectTransform& GetRectTransform() const { return RectTransform::Of(GetNode()); }

 protected:
  Rgba8 DrawColor() const;
  // The rectangle's screen-pixel corners through the view.
  void PixelCorners(const ViewTransform& view, const Rect& local, Vec2 out[4]) const;

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace hl::ui
