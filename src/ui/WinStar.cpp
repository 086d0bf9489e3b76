/*
 * Hides a star at scale zero, then pops it in with a tween.
 */
#include "ui/WinStar.h"

#include "engine/Tweens.h"

namespace hl {

void WinStar::ResetStar() {
  // Killed first, or a running pop would go on scaling the hidden star.
  _pop.Kill();
  GetNode().SetLocalScale({0, 0, 0});
  GetNode().SetActive(false);
}

void WinStar::ShowStar() {
  GetNode().SetActive(true);
  GetNode().SetLocalScale({0, 0, 0});
  _pop = Tweens::Scale(GetNode(), 1.0f, kShowTime);
}

}  // namespace hl
