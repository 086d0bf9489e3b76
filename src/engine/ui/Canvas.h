#pragma once
// The root of a UI tree, drawn over the world. Its rectangle is the screen,
// measured in reference pixels (1080 x 1920 by default): the scale blends
// fitting the width and fitting the height (match 0 = width, 1 = height), so
// a layout made for the reference fits any portrait screen. Every frame it
// lays its tree out and sends pointer events to its handlers.
#include <vector>

#include "engine/Node.h"
#include "engine/ui/RectTransform.h"

namespace hl::ui {

class Graphic;

class Canvas : public Component {
 public:
  explicit Canvas(Vec2 reference = {1080, 1920}, float match = 0.5f);
  ~Canvas() override;

  Vec2 GetReferenceResolution() const { return reference_; }
  float GetMatch() const { return match_; }
  // Screen pixels per reference pixel.
  float GetScaleFactor() const;
  int GetSortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int o) { sortingOrder_ = o; }

  // Fits the canvas to the screen and runs the layout of its tree (layout
  // groups, safe areas, anchors). Update and the drawing pass call it.
  void Layout();

  // The topmost graphic catching the pointer at a screen point, over all
  // canvases; nullptr when none.
  static Graphic* Raycast(Vec2 screen);
  // True while the pointer is over a UI element (so world input can ignore it).
  static bool IsPointerOverUI();
  // Canvases in drawing order.
  static std::vector<Canvas*> All();

  bool WantsUpdate() const override { return true; }
  void Update() override;

 private:
  Vec2 reference_;
  float match_;
  int sortingOrder_ = 0;
};

}  // namespace hl::ui
