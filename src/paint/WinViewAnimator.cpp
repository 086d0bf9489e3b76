/*
 * Builds one effect per given position with zero local rotation; does nothing when the template is
 * unset.
 */
#include "paint/WinViewAnimator.h"

namespace hl {

void WinViewAnimator::ShowWinAnimations(const std::vector<Vec3>& particlePositions) {
  if (!_confetti) return;
  for (const Vec3& p : particlePositions) {
    Node& effect = _confetti(GetNode());
    effect.SetWorldPosition(p);
    effect.SetLocalEuler({0, 0, 0});
  }
}

}  // namespace hl
