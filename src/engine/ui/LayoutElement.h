#pragma once
// Size wishes of a child of a layout group or of a scroll list item:
// negative means "use the rectangle's own size".
#include "engine/Node.h"

namespace hl::ui {

class LayoutElement : public Component {
 public:
  float GetPreferredWidth() const { return preferredWidth_; }
  void SetPreferredWidth(float w) { preferredWidth_ = w; }
  float GetPreferredHeight() const { return preferredHeight_; }
  void SetPreferredHeight(float h) { preferredHeight_ = h; }
  // Left where it is by layout groups.
  bool GetIgnoreLayout() const { return ignore_; }
  void SetIgnoreLayout(bool i) { ignore_ = i; }

 private:
  float preferredWidth_ = -1, preferredHeight_ = -1;
  bool ignore_ = false;
};

}  // namespace hl::ui
