#pragma once
// A UI rectangle: anchors in the parent's rectangle (0..1), a pivot (0..1 of
// its own rectangle), a size delta and an anchored position (the pivot's
// offset from the anchors' reference point). Units are the canvas's
// reference pixels; the node's world position is in screen pixels.
//
// The node's local position stays the one truth (tweens move it): the
// anchored position is read from it, and when the anchors' reference point
// moves (the parent resized) the node moves with it, so the anchored
// position holds.
#include "engine/Node.h"
#include "engine/Types.h"

namespace hl::ui {

class RectTransform : public Component {
 public:
  // The node's rectangle, added when missing.
  static RectTransform& Of(Node& node);

  Vec2 GetAnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vec2 a) { anchorMin_ = a; }
  Vec2 GetAnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vec2 a) { anchorMax_ = a; }
  void SetAnchors(Vec2 min, Vec2 max) { anchorMin_ = min; anchorMax_ = max; }
  Vec2 GetPivot() const { return pivot_; }
  void SetPivot(Vec2 p) { pivot_ = p; }
  Vec2 GetSizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 s) { sizeDelta_ = s; }
  Vec2 GetAnchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);

  // Width and height; setting keeps the anchors.
  Vec2 GetSize() const;
  void SetSize(Vec2 size);
  float GetWidth() const { return GetSize().x; }
  float GetHeight() const { return GetSize().y; }
  void SetWidth(float w) { SetSize({w, GetSize().y}); }
  void SetHeight(float h) { SetSize({GetSize().x, h}); }
  // Fills the parent: anchors 0..1, no size delta, centred.
  void Stretch();

  // The rectangle in local units around the pivot (x, y = bottom-left).
  Rect GetRect() const;
  // Screen-pixel corners: bottom-left, bottom-right, top-right, top-left.
  void GetWorldCorners(Vec3 out[4]) const;
  // Axis-aligned screen-pixel box around the corners.
  Rect GetScreenRect() const;
  bool ContainsScreenPoint(Vec2 screen) const;
  RectTransform* GetParentRect() const;

  // Moves the node when its anchors' reference point moved; called by the
  // canvas every frame and by the getters above.
  void Sync() const;

 private:
  Vec2 AnchorReference() const;

  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  mutable Vec2 lastReference_;
};

}  // namespace hl::ui
