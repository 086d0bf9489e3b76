#pragma once
// Confetti for a finished picture: a copy of the confetti template at each
// position given.
#include <vector>

#include "engine/Node.h"
#include "engine/Types.h"

namespace hl {

class WinViewAnimator : public Component {
 public:
  explicit WinViewAnimator(NodeTemplate confetti = Confetti()) : _confetti(std::move(confetti)) {}

  // The game's own confetti: a burst of paper bits in bright colours that
  // shoots up and rains down.
  static NodeTemplate Confetti();

  void ShowWinAnimations(const std::vector<Vec3>& particlePositions);

 private:
  NodeTemplate _confetti;
};

}  // namespace hl
