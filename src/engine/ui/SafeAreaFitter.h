#pragma once
// Fits its rectangle to the screen's safe area: anchors = the safe area as
// fractions of the screen, no size delta. Refits when the screen changes.
#include "engine/Node.h"

namespace hl::ui {

class SafeAreaFitter : public Component {
 public:
  void Apply();
  // Refits when the safe area moved; the canvas layout calls it every frame.
  void Refresh();

 private:
  Rect applied_{-1, -1, -1, -1};
  int screenW_ = 0, screenH_ = 0;
};

}  // namespace hl::ui
