#pragma once
// Lines up the active children of its node in a row or a column, with
// padding and spacing, aligned in the free space. Children keep their own
// size unless the group controls the size across its direction.
#include "engine/Font.h"
#include "engine/Node.h"

namespace hl::ui {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  enum class Axis { Horizontal, Vertical };
  explicit LayoutGroup(Axis axis) : axis_(axis) {}

  Padding& GetPadding() { return padding_; }
  void SetPadding(Padding p) { padding_ = p; }
  float GetSpacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = s; }
  TextAnchor GetChildAlignment() const { return alignment_; }
  void SetChildAlignment(TextAnchor a) { alignment_ = a; }
  // Children stretch to the available size across the direction.
  bool GetControlCrossSize() const { return controlCross_; }
  void SetControlCrossSize(bool c) { controlCross_ = c; }
  // Length of the children with spacing and padding along the direction.
  float GetContentLength() const;

  // Places the children; the canvas layout calls it every frame.
  void Apply();

 private:
  Axis axis_;
  Padding padding_;
  float spacing_ = 0;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool controlCross_ = false;
};

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  HorizontalLayoutGroup() : LayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup : public LayoutGroup {
 public:
  VerticalLayoutGroup() : LayoutGroup(Axis::Vertical) {}
};

}  // namespace hl::ui
