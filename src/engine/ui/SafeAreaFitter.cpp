/*
 * Turns the safe area into anchors and remembers the area and screen size used, so Refresh can
 * skip unchanged frames.
 */
#include "engine/ui/SafeAreaFitter.h"

#include "engine/Screen.h"
#include "engine/ui/RectTransform.h"

namespace hl::ui {

void SafeAreaFitter::Apply() {
  const Rect sa = Screen::SafeArea();
  const float w = float(Screen::Width()), h = float(Screen::Height());
  RectTransform& rt = RectTransform::Of(GetNode());
  // On a screen 2000 high, a safe area from 100 to 1900 gives vertical anchors 0.05 and 0.95.
  rt.SetAnchors({sa.x / w, sa.y / h}, {(sa.x + sa.w) / w, (sa.y + sa.h) / h});
  rt.SetSizeDelta({});
  rt.SetAnchoredPosition({});
  applied_ = sa;
  screenW_ = Screen::Width();
  screenH_ = Screen::Height();
}

void SafeAreaFitter::Refresh() {
  if (applied_ != Screen::SafeArea() || screenW_ != Screen::Width() || screenH_ != Screen::Height()) Apply();
}

}  // namespace hl::ui
